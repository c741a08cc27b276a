#include "Scripts/UI/Popups/PopupSystemSetup.h"

#include <utility>

#include "Scripts/GameCore/Data/BonusNames.h"

namespace UI::Popups {

using namespace GameCore::Data;
using ::Utils::MVVM::MVVMExtensions;
using Orvel::Core::State::Data::Currency;

PopupSystemSetup::PopupSystemSetup(Parts parts) : _parts(std::move(parts)) {}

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

void PopupSystemSetup::Awake() { OnSwitchTab(Tabs::Tab::Game); }

void PopupSystemSetup::OnClosePopup(::Utils::MVVM::IPopup<>*) {
    if (_parts.container) {
        _parts.container->SetActive(true);
    }
    _currentPopup.Clear();
}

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

// The popups of the new miner, the roulette, the relocation, the wheel and the e-mail account
// are shown here once they exist; until then their requests show nothing.

void PopupSystemSetup::OnNewMiner(const NewMinerPopupData&) {}

void PopupSystemSetup::OnMinerRoulette(const MinerRoulettePopupData&) {}

void PopupSystemSetup::OnRelocation(const RelocationPopupData&) {}

void PopupSystemSetup::OnWheel() {}

void PopupSystemSetup::OnEmail(const EmailData&) {}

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
    if (!chosen) {
        return;
    }
    BonusPopup& popup = *chosen;
    ShowPopup<BonusPopupViewModel>(popup, std::make_shared<BonusPopupViewModel>());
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
    _reconnects->Add(data.ReconnectAction());
    ShowPopup<NoInternetPopupViewModel>(
        *_parts.noInternetPopup,
        std::make_shared<NoInternetPopupViewModel>([reconnects = _reconnects] { reconnects->RunAll(); }));
}

void PopupSystemSetup::Spin(const Currency& currency) {
    if (currency != Currency::Ads) {
        _wheelConnector->Spin(currency);
        return;
    }
    _adsConnector->ShowRewarded([wheel = _wheelConnector](bool watched) {
        if (watched) {
            wheel->Spin(Currency::Ads);
        }
    });
}

void PopupSystemSetup::MultiplyIncome(const bool& value) {
    if (!value) {
        _offlineIncomeConnector->MultiplyIncome(false);
        return;
    }
    Platform::Engine::Ref<PopupSystemSetup> self(*this);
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
    _incomeAwaitsAd = false;
    _offlineIncomeConnector->MultiplyIncome(watched);
}

// Closed before the end, or replaced by another request: the income is claimed plain rather than
// left unclaimed with the simulation paused.
void PopupSystemSetup::OnRewardedUnanswered() {
    if (!_incomeAwaitsAd) {
        return;
    }
    _incomeAwaitsAd = false;
    _offlineIncomeConnector->MultiplyIncome(false);
}

} // namespace UI::Popups
