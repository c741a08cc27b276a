/*
 * Turns requests raised by the game's connectors into popups, and the popups' button events back
 * into connector calls. Setup stores the connectors and subscribes the handlers, so it must run
 * before a request can be served. A popup handler builds a view model, passes it to ShowPopup and
 * then attaches the buttons to that popup. OnClosePopup undoes a showing and brings back a
 * no-internet popup or offline income that still waits for an answer. The wheel and the offline
 * income share one source of rewarded advertisements, and two marks record which of them still
 * expects a result.
 */
#include "Scripts/UI/Popups/PopupSystemSetup.h"

#include <string>
#include <utility>

#include "Core/Common.Utils/ListExtensions.h"
#include "Platform/Localization/Localization.h"
#include "Scripts/GameCore/Data/BonusNames.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::Popups {

using namespace GameCore::Data;
using ::Utils::MVVM::MVVMExtensions;
using Orvel::Core::State::Data::Currency;

// The checks read _parts because the parameter has already been moved from. The handlers rely on
// them and dereference their popups without a test, so a part added to Parts needs its entry here
// too.
PopupSystemSetup::PopupSystemSetup(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("PopupSystemSetup");
    required(_parts.container, "container")(_parts.shopScreen, "shopScreen")(_parts.upgradesScreen, "upgradesScreen");
    required(_parts.mainScreen, "mainScreen")(_parts.missionsScreen, "missionsScreen");
    required(_parts.referralScreen, "referralScreen")(_parts.newMinerPopup, "newMinerPopup");
    required(_parts.minerRoulettePopup, "minerRoulettePopup")(_parts.rouletteWinPopup, "rouletteWinPopup");
    required(_parts.relocationPopup, "relocationPopup")(_parts.giftPopup, "giftPopup")(_parts.wheelPopup, "wheelPopup");
    required(_parts.wheelRewardPopup, "wheelRewardPopup")(_parts.offlineIncomePopup, "offlineIncomePopup");
    required(_parts.emailPopup, "emailPopup")(_parts.balancePopup, "balancePopup")(_parts.alertPopup, "alertPopup");
    required(_parts.noInternetPopup, "noInternetPopup")(_parts.chipBonusPopup, "chipBonusPopup");
    required(_parts.flashBonusPopup, "flashBonusPopup")(_parts.powerBonusPopup, "powerBonusPopup");
    required(_parts.minersBonusPopup, "minersBonusPopup");
}

void PopupSystemSetup::Setup(std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
                             std::shared_ptr<GameCore::Connectors::AlertConnector> alertConnector,
                             std::shared_ptr<GameCore::Connectors::RelocateConnector> relocateConnector,
                             std::shared_ptr<GameCore::Connectors::FreeGemConnector> freeGemConnector,
                             std::shared_ptr<GameCore::Connectors::WheelConnector> wheelConnector,
                             std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector,
                             std::shared_ptr<GameCore::Connectors::OfflineIncomeConnector> offlineIncomeConnector,
                             std::shared_ptr<GameCore::Connectors::EmailConnector> emailConnector,
                             std::shared_ptr<Utils::IResourceHelper> resourceHelper,
                             std::shared_ptr<Tabs::TabSwitcher> tabSwitcher) {
    // The members are filled before the first subscription, since a handler may use any of them as
    // soon as a request arrives. The parameters are empty after these moves, so the code below
    // reads the members.
    _popupsConnector = std::move(popupsConnector);
    _alertConnector = std::move(alertConnector);
    _relocateConnector = std::move(relocateConnector);
    _freeGemConnector = std::move(freeGemConnector);
    _wheelConnector = std::move(wheelConnector);
    _adsConnector = std::move(adsConnector);
    _offlineIncomeConnector = std::move(offlineIncomeConnector);
    _emailConnector = std::move(emailConnector);
    _resourceHelper = std::move(resourceHelper);
    _tabSwitcher = std::move(tabSwitcher);

    // Ten of the requests come from this connector, two from the alert connector and one from the
    // tab switcher. OnRouletteWin has no subscription here: it is reached from the roulette
    // popup's own spin event.
    auto& popups = *_popupsConnector;
    MVVMExtensions::AddTo(popups.NewMinerPopupEvent().Subscribe({this, &PopupSystemSetup::OnNewMiner}), _carrier);
    MVVMExtensions::AddTo(popups.MinerRoulettePopupEvent().Subscribe({this, &PopupSystemSetup::OnMinerRoulette}),
                          _carrier);
    MVVMExtensions::AddTo(popups.RelocationPopupEvent().Subscribe({this, &PopupSystemSetup::OnRelocation}), _carrier);
    MVVMExtensions::AddTo(popups.GiftPopupEvent().Subscribe({this, &PopupSystemSetup::OnGift}), _carrier);
    MVVMExtensions::AddTo(popups.BonusPopupEvent().Subscribe({this, &PopupSystemSetup::OnBonus}), _carrier);
    MVVMExtensions::AddTo(popups.WheelPopupEvent().Subscribe({this, &PopupSystemSetup::OnWheel}), _carrier);
    MVVMExtensions::AddTo(popups.WheelRewardPopupEvent().Subscribe({this, &PopupSystemSetup::OnWheelReward}), _carrier);
    MVVMExtensions::AddTo(popups.OfflineIncomePopupEvent().Subscribe({this, &PopupSystemSetup::OnOfflineIncome}),
                          _carrier);
    MVVMExtensions::AddTo(popups.EmailPopupEvent().Subscribe({this, &PopupSystemSetup::OnEmail}), _carrier);
    MVVMExtensions::AddTo(popups.BalancePopupEvent().Subscribe({this, &PopupSystemSetup::OnBalance}), _carrier);
    MVVMExtensions::AddTo(_alertConnector->AlertPopupEvent().Subscribe({this, &PopupSystemSetup::OnAlert}), _carrier);
    MVVMExtensions::AddTo(_alertConnector->NoInternetPopupEvent().Subscribe({this, &PopupSystemSetup::OnNoInternet}),
                          _carrier);
    MVVMExtensions::AddTo(_tabSwitcher->SwitchTabEvent().Subscribe({this, &PopupSystemSetup::OnSwitchTab}), _carrier);
    // Not one of the thirteen requests: how a multiplied offline income learns that its
    // advertisement was dropped without an answer.
    MVVMExtensions::AddTo(
        _adsConnector->RewardedUnansweredEvent().Subscribe({this, &PopupSystemSetup::OnRewardedUnanswered}), _carrier);
}

// Calls the handler directly, so the tab switcher announces nothing. It needs only _parts and
// therefore does not depend on Setup having run.
void PopupSystemSetup::Awake() { OnSwitchTab(Tabs::Tab::Game); }

// The container is shown and the current popup cleared before anything is brought back. ShowPopup
// then hides the container again and records the returning popup; in the reverse order that popup
// would be forgotten and the container would appear along with it.
void PopupSystemSetup::OnClosePopup(::Utils::MVVM::IPopup<>* popup) {
    if (_parts.container) {
        _parts.container->SetActive(true);
    }
    _currentPopup.Clear();
    // A popup that had replaced the no-internet popup closes while actions still wait for a
    // reconnect: the no-internet popup comes back, or nothing would ever send them again.
    NoInternetPopup* noInternet = _parts.noInternetPopup.Get();
    // One close brings back at most one popup, and the no-internet popup goes first. Its own close
    // is excluded, or it would reopen at once for as long as actions remain.
    if (!_reconnects->Empty() && noInternet != nullptr && popup != noInternet) {
        ShowNoInternetPopup();
        return;
    }
    // Likewise an offline income that was replaced before it was answered: unclaimed, it would
    // leave the simulation paused.
    OfflineIncomePopup* income = _parts.offlineIncomePopup.Get();
    // This is also reached when the no-internet popup itself closes. If that popup replaced the
    // income and an alert then replaced it, closing the alert brings back the no-internet popup,
    // and closing that one brings back the income.
    if (_unclaimedIncome && income != nullptr && popup != income) {
        OnOfflineIncome(*_unclaimedIncome);
    }
}

// Every screen gets its state from its own comparison, so the previous tab need not be known. For
// Tab::Shop the shop screen is switched on and the other four off; Tab::Game stands for
// mainScreen. A popup on screen is not touched.
void PopupSystemSetup::OnSwitchTab(const Tabs::Tab& tab) {
    const auto show = [](const Platform::Engine::Ref<Platform::Engine::GameObject>& screen, bool active) {
        if (screen) {
            screen->SetActive(active);
        }
    };
    show(_parts.shopScreen, tab == Tabs::Tab::Shop);
    show(_parts.upgradesScreen, tab == Tabs::Tab::Upgrades);
    show(_parts.mainScreen, tab == Tabs::Tab::Game);
    show(_parts.missionsScreen, tab == Tabs::Tab::Missions);
    show(_parts.referralScreen, tab == Tabs::Tab::Referral);
}

// Each request below shows its own popup, which the layout must hand over with the others (the
// constructor refuses a missing one).

NewMinerPopupViewModel::Miner PopupSystemSetup::NewMinerInfo(const NewMinerPopupData::Miner& miner) const {
    // The names bind by position, so they must follow the order of the fields in Miner. The
    // request carries no icon, which is why it is looked up from the level.
    const auto& [id, level, moneyPerSecond] = miner;
    return {id, level, moneyPerSecond, _resourceHelper->GetNormalIconByLevel(level)};
}

void PopupSystemSetup::OnNewMiner(const NewMinerPopupData& data) {
    ShowPopup<NewMinerPopupViewModel>(*_parts.newMinerPopup,
                                      std::make_shared<NewMinerPopupViewModel>(NewMinerInfo(data.PreviousMiner()),
                                                                               NewMinerInfo(data.NewMiner())));
}

// The winner is already fixed by the request, and the spin only reveals it. The decoy generator
// owns a copy of the variants and a share of the resource helper, because the view model keeps it
// and may call it after the request data is gone.
void PopupSystemSetup::OnMinerRoulette(const MinerRoulettePopupData& data) {
    const std::int32_t won = data.Config().Level();
    // The decoys: a uniform pick among the levels a random box may hold, drawn anew per cell.
    auto random = [variants = data.Variants(), resources = _resourceHelper] {
        const std::int32_t level = Common::Utils::ListExtensions::Random(variants).Level();
        return RouletteMinerInfo{level, resources->GetNormalIconByLevel(level)};
    };
    MinerRoulettePopup& popup = *_parts.minerRoulettePopup;
    ShowPopup<MinerRoulettePopupViewModel>(
        popup, std::make_shared<MinerRoulettePopupViewModel>(
                   RouletteMinerInfo{won, _resourceHelper->GetNormalIconByLevel(won)}, std::move(random)));
    // The config is copied for the same reason: the spin event comes long after this handler has
    // returned. OnRouletteWin then replaces the roulette with the win popup.
    MVVMExtensions::AddTo(popup.SpinEvent().Subscribe([this, config = data.Config()] { OnRouletteWin(config); }), popup);
}

void PopupSystemSetup::OnRelocation(const RelocationPopupData& data) {
    // The localization key is built from the level, so level 3 looks up "location_3". Each
    // reachable level needs such an entry in the table.
    const std::string name =
        Platform::Localization::LocalizationTable::Shared().Localize("location_" + std::to_string(data.Level()));
    RelocationPopup& popup = *_parts.relocationPopup;
    ShowPopup<RelocationPopupViewModel>(
        popup, std::make_shared<RelocationPopupViewModel>(
                   _resourceHelper->GetLocationImageByLevel(data.Level()), name, data.Level(), data.Slots(),
                   data.Powered(), data.MaxMinerLevel(), data.MinMinerLevelNeeded(), data.CurrentMinerLevel(),
                   data.CurrentMoney(), data.RelocateCost()));
    // The handler is bound to a bare connector pointer. It stays valid because _relocateConnector
    // holds a share of the connector for as long as this presenter lives.
    MVVMExtensions::AddTo(
        popup.ClickEvent().Subscribe({_relocateConnector.get(), &GameCore::Connectors::RelocateConnector::Relocate}),
        popup);
}

void PopupSystemSetup::OnWheel() {
    WheelPopup& popup = *_parts.wheelPopup;
    // A spin makes a round trip: the popup's SpinEvent calls Spin, the connector's SpinEvent
    // delivers the prize id, and the view model turns the wheel to it. EndSpinEvent then asks the
    // popups connector for the reward. The connector's subscription is tied to the popup and
    // captures this view model, so a prize reaches the showing it was wired for.
    auto vm = std::make_shared<WheelPopupViewModel>(_wheelConnector->PrizeAmounts());
    ShowPopup<WheelPopupViewModel>(popup, vm);
    MVVMExtensions::AddTo(_wheelConnector->SpinEvent().Subscribe([vm](const SpinData& spin) { vm->Spin(spin.Id()); }),
                          popup);
    MVVMExtensions::AddTo(popup.SpinEvent().Subscribe({this, &PopupSystemSetup::Spin}), popup);
    MVVMExtensions::AddTo(popup.EndSpinEvent().Subscribe({_popupsConnector.get(),
                                                          &GameCore::Connectors::PopupsConnector::ShowWheelReward}),
                          popup);
}

void PopupSystemSetup::OnEmail(const EmailData& data) {
    EmailPopup& popup = *_parts.emailPopup;
    auto vm = std::make_shared<EmailPopupViewModel>(data.Email());
    ShowPopup<EmailPopupViewModel>(popup, vm);
    // The account operations may finish after the popup or the whole scene has gone. They
    // therefore receive this checkable reference instead of `this`, and the view model that
    // identifies the showing.
    const Platform::Engine::Ref<PopupSystemSetup> self(*this);
    MVVMExtensions::AddTo(popup.RegistrationEvent().Subscribe([self, vm](const RegistrationData& registration) {
        Register(self, vm, registration).Forget();
    }),
                          popup);
    MVVMExtensions::AddTo(popup.ForgetEvent().Subscribe({_emailConnector.get(),
                                                         &GameCore::Connectors::EmailConnector::Forget}),
                          popup);
    MVVMExtensions::AddTo(
        popup.LoginEvent().Subscribe([self, vm](const LoginData& login) { Login(self, vm, login).Forget(); }), popup);
    MVVMExtensions::AddTo(popup.LogoutEvent().Subscribe({_emailConnector.get(),
                                                         &GameCore::Connectors::EmailConnector::Logout}),
                          popup);
    MVVMExtensions::AddTo(popup.DeleteEvent().Subscribe({_emailConnector.get(),
                                                         &GameCore::Connectors::EmailConnector::Delete}),
                          popup);
}

// Comparing the popup alone is not enough. If the player closes it and opens it again during a
// request, the popup is the same object but has a new view model, so the old request no longer
// matches.
bool PopupSystemSetup::IsShowing(const std::shared_ptr<EmailPopupViewModel>& vm) const {
    EmailPopup* popup = _parts.emailPopup.Get();
    return popup != nullptr && _currentPopup.Get() == popup && popup->ViewModel() == vm;
}

// The parameters are taken by value so that they live in the coroutine's frame; the event's data
// need not outlive the first suspension.
Platform::Tasks::Task<void> PopupSystemSetup::Register(Platform::Engine::Ref<PopupSystemSetup> presenter,
                                                       std::shared_ptr<EmailPopupViewModel> vm,
                                                       RegistrationData data) {
    const bool registered = co_await presenter->_emailConnector->Register(std::move(data));
    if (!presenter) {
        co_return;
    }
    // The account is bound whatever the screen shows now: the player must hear of the mail to
    // confirm.
    if (registered) {
        const auto& texts = Platform::Localization::LocalizationTable::Shared();
        presenter->_alertConnector->ShowAlert(texts.Localize("alert_email_confirmation"),
                                              texts.Localize("button-close"), nullptr);
        co_return;
    }
    // A failure closes the showing that asked; one closed or replaced meanwhile is left alone.
    if (!presenter->IsShowing(vm)) {
        co_return;
    }
    // Takes the popup down by hand, with the same two steps that OnClosePopup starts with. Without
    // them Current() would still name the hidden popup and the container would stay hidden.
    presenter->_parts.emailPopup->HideForce();
    presenter->_currentPopup.Clear();
    if (presenter->_parts.container) {
        presenter->_parts.container->SetActive(true);
    }
}

Platform::Tasks::Task<void> PopupSystemSetup::Login(Platform::Engine::Ref<PopupSystemSetup> presenter,
                                                    std::shared_ptr<EmailPopupViewModel> vm, LoginData data) {
    const bool restored = co_await presenter->_emailConnector->Login(std::move(data));
    // Unlike in Register, a success also matters only to the showing that asked, since its result
    // is nothing but a view state. The presenter is tested first because IsShowing is called
    // through it.
    if (!presenter || !presenter->IsShowing(vm)) {
        co_return;
    }
    // A refused restore returns to the login view, whose e-mail input keeps what was typed.
    vm->SetState(restored ? EmailState::Logged : EmailState::Login);
}

void PopupSystemSetup::OnRouletteWin(const MinerData& data) {
    ShowPopup<RouletteWinPopupViewModel>(*_parts.rouletteWinPopup,
                                         std::make_shared<RouletteWinPopupViewModel>(
                                             data.Level(), _resourceHelper->GetNormalIconByLevel(data.Level())));
}

void PopupSystemSetup::OnGift(const GiftPopupData& data) {
    GiftPopup& popup = *_parts.giftPopup;
    ShowPopup<GiftPopupViewModel>(popup, std::make_shared<GiftPopupViewModel>(data.Gems()));
    MVVMExtensions::AddTo(
        popup.ClickEvent().Subscribe({_freeGemConnector.get(), &GameCore::Connectors::FreeGemConnector::GetFreeGem}),
        popup);
}

// An id that matches none of the four names gives an empty reference, which OnBonus takes as a
// request to ignore.
Platform::Engine::Ref<BonusPopup> PopupSystemSetup::BonusPopupFor(const std::string& id) const {
    if (id == BonusNames::Chip) {
        return _parts.chipBonusPopup;
    }
    if (id == BonusNames::Flash) {
        return _parts.flashBonusPopup;
    }
    if (id == BonusNames::Miners) {
        return _parts.minersBonusPopup;
    }
    if (id == BonusNames::Power) {
        return _parts.powerBonusPopup;
    }
    return {};
}

void PopupSystemSetup::OnBonus(const BonusPopupData& data) {
    Platform::Engine::Ref<BonusPopup> chosen = BonusPopupFor(data.Id());
    // Returns before ShowPopup, so an unknown id leaves the popup on screen in place.
    if (!chosen) {
        return;
    }
    BonusPopup& popup = *chosen;
    ShowPopup<BonusPopupViewModel>(popup, std::make_shared<BonusPopupViewModel>());
    // The callback is copied into the handler because the request data may be gone when the player
    // accepts. It may be empty, and then accepting does nothing here.
    MVVMExtensions::AddTo(popup.AcceptEvent().Subscribe([callback = data.Callback()] {
        if (callback) {
            callback();
        }
    }),
                          popup);
}

void PopupSystemSetup::OnWheelReward(const WheelRewardData& data) {
    ShowPopup<WheelRewardPopupViewModel>(*_parts.wheelRewardPopup,
                                         std::make_shared<WheelRewardPopupViewModel>(data.Icon(), data.Description()));
}

void PopupSystemSetup::OnOfflineIncome(const OfflineIncomeData& data) {
    // Stored before the popup is shown, so the offer survives if another request replaces it; only
    // MultiplyIncome clears it. When OnClosePopup shows the offer again, `data` refers to this
    // very value. The optional is then already filled and is assigned in place, so the reference
    // stays valid for the lines below.
    _unclaimedIncome = data;
    OfflineIncomePopup& popup = *_parts.offlineIncomePopup;
    ShowPopup<OfflineIncomePopupViewModel>(
        popup, std::make_shared<OfflineIncomePopupViewModel>(data.Income(), data.MultipliedIncome()));
    MVVMExtensions::AddTo(popup.ClickEvent().Subscribe({this, &PopupSystemSetup::MultiplyIncome}), popup);
}

void PopupSystemSetup::OnBalance(const BalanceData& data) {
    ShowPopup<BalancePopupViewModel>(*_parts.balancePopup,
                                     std::make_shared<BalancePopupViewModel>(data.Gems(), data.Token()));
}

void PopupSystemSetup::OnAlert(const AlertData& data) {
    ShowPopup<AlertPopupViewModel>(
        *_parts.alertPopup, std::make_shared<AlertPopupViewModel>(data.Text(), data.ButtonLabel(), data.ButtonAction()));
}

void PopupSystemSetup::OnNoInternet(const NoInternetData& data) {
    // The action is stored before the popup is shown, and the popup gets the whole list instead of
    // this one action. If request A fails and then B, the second showing replaces the first, and
    // one reconnect runs A, then B.
    _reconnects->Add(data.ReconnectAction());
    ShowNoInternetPopup();
}

// Kept apart from OnNoInternet so that OnClosePopup can bring the popup back without adding an
// action. The handler shares ownership of the list and does not touch the presenter.
void PopupSystemSetup::ShowNoInternetPopup() {
    ShowPopup<NoInternetPopupViewModel>(
        *_parts.noInternetPopup,
        std::make_shared<NoInternetPopupViewModel>([reconnects = _reconnects] { reconnects->RunAll(); }));
}

// The wheel takes no spin tap until this request has ended: with a prize (the turn), or without
// one, when its buttons are released again.
void PopupSystemSetup::Spin(const Currency& currency) {
    // Taken at the tap, this number ties the request to one showing of the wheel. An answer that
    // arrives after the wheel was closed and opened again still carries the old number.
    const std::uint64_t showing = _parts.wheelPopup->Showing();
    auto release = [presenter = Platform::Engine::Ref<PopupSystemSetup>(*this), showing] {
        if (presenter) {
            presenter->ReleaseWheelSpin(showing);
        }
    };
    if (currency != Currency::Ads) {
        _wheelConnector->Spin(currency, std::move(release));
        return;
    }
    _adsConnector->ShowRewarded([presenter = Platform::Engine::Ref<PopupSystemSetup>(*this), showing,
                                 release](bool watched) {
        // An empty mark also differs from any number. With 7 captured, the answer passes only
        // while the mark is 7; it is dropped once OnRewardedUnanswered has cleared the mark or a
        // later showing has set its own.
        if (!presenter || presenter->_wheelAwaitsAd != showing) {
            return;
        }
        // Cleared before going on, so a later unanswered event cannot release a spin that has
        // already been passed to the connector.
        presenter->_wheelAwaitsAd.reset();
        if (watched) {
            presenter->_wheelConnector->Spin(Currency::Ads, release);
        } else {
            release();
        }
    });
    // Marked once the request is in: a request that this one replaced is announced during the call.
    _wheelAwaitsAd = showing;
}

void PopupSystemSetup::ReleaseWheelSpin(std::uint64_t showing) {
    if (WheelPopup* wheel = _parts.wheelPopup.Get(); wheel != nullptr) {
        wheel->ReleaseSpin(showing);
    }
}

// The choice answers the offer, so it is cleared first and OnClosePopup will not show it again. A
// false value claims the plain income at once; a true one leaves the claim to the advertisement's
// outcome.
void PopupSystemSetup::MultiplyIncome(const bool& value) {
    _unclaimedIncome.reset();
    if (!value) {
        _offlineIncomeConnector->MultiplyIncome(false);
        return;
    }
    Platform::Engine::Ref<PopupSystemSetup> self(*this);
    // If a wheel spin of showing 3 was waiting for its advertisement, OnRewardedUnanswered runs
    // inside this call. It releases showing 3 and finds the income mark still false, so the new
    // request is not claimed early.
    _adsConnector->ShowRewarded([self](bool watched) {
        if (PopupSystemSetup* presenter = self.Get()) {
            presenter->OnIncomeAdAnswered(watched);
        }
    });
    // Marked once the request is in: a request that this one replaced is announced during the call.
    _incomeAwaitsAd = true;
}

// Watched: the multiplied income; failed to show: the plain one.
void PopupSystemSetup::OnIncomeAdAnswered(bool watched) {
    if (!_incomeAwaitsAd) {
        return;
    }
    // The mark allows one claim per advertisement. Whichever comes first, this answer or
    // OnRewardedUnanswered, clears it, and the other then returns without claiming.
    _incomeAwaitsAd = false;
    _offlineIncomeConnector->MultiplyIncome(watched);
}

// Closed before the end, or replaced by another request: the income is claimed plain rather than
// left unclaimed with the simulation paused.
void PopupSystemSetup::OnRewardedUnanswered() {
    // A wheel spin whose advertisement was closed early or replaced is not taken; the wheel's
    // buttons take taps again.
    if (const auto showing = std::exchange(_wheelAwaitsAd, std::nullopt); showing) {
        ReleaseWheelSpin(*showing);
    }
    // The event does not say whose advertisement was dropped, so the income's mark is checked
    // whether or not a wheel spin was released above.
    if (!_incomeAwaitsAd) {
        return;
    }
    _incomeAwaitsAd = false;
    _offlineIncomeConnector->MultiplyIncome(false);
}

} // namespace UI::Popups
