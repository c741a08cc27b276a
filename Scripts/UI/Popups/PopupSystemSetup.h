#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Connectors/EmailConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Connectors/RelocateConnector.h"
#include "Scripts/GameCore/Connectors/WheelConnector.h"
#include "Scripts/UI/Popups/AlertPopup.h"
#include "Scripts/UI/Popups/BalancePopup.h"
#include "Scripts/UI/Popups/BonusPopup.h"
#include "Scripts/UI/Popups/CurrentPopup.h"
#include "Scripts/UI/Popups/EmailPopup.h"
#include "Scripts/UI/Popups/GiftPopup.h"
#include "Scripts/UI/Popups/MinerRoulettePopup.h"
#include "Scripts/UI/Popups/NewMinerPopup.h"
#include "Scripts/UI/Popups/NoInternetPopup.h"
#include "Scripts/UI/Popups/OfflineIncomePopup.h"
#include "Scripts/UI/Popups/PendingReconnects.h"
#include "Scripts/UI/Popups/RelocationPopup.h"
#include "Scripts/UI/Popups/RouletteWinPopup.h"
#include "Scripts/UI/Popups/WheelPopup.h"
#include "Scripts/UI/Popups/WheelRewardPopup.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"
#include "Scripts/Utils/MVVM/IPopup.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"

namespace UI::Popups {

// The "Gameplay" scene's popups and tab screens. Every popup request of the connectors shows its
// popup with a fresh view model and wires the popup's buttons to the operations they trigger, for
// that showing only. At most one popup is on screen: a new request replaces it at once, without
// its close being announced, and `container` is hidden while one is shown. A tab switch shows
// exactly that tab's screen.
class PopupSystemSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies =
        Common::DI::Inject<GameCore::Connectors::PopupsConnector, GameCore::Connectors::AlertConnector,
                           GameCore::Connectors::RelocateConnector, GameCore::Connectors::FreeGemConnector,
                           GameCore::Connectors::WheelConnector, GameCore::Connectors::AdsConnector,
                           GameCore::Connectors::OfflineIncomeConnector, GameCore::Connectors::EmailConnector,
                           Utils::IResourceHelper, Tabs::TabSwitcher>;

    // Set in the scene editor.
    struct Parts {
        Platform::Engine::Ref<Platform::Engine::GameObject> container;
        Platform::Engine::Ref<Platform::Engine::GameObject> shopScreen;
        Platform::Engine::Ref<Platform::Engine::GameObject> upgradesScreen;
        Platform::Engine::Ref<Platform::Engine::GameObject> mainScreen;
        Platform::Engine::Ref<Platform::Engine::GameObject> missionsScreen;
        Platform::Engine::Ref<Platform::Engine::GameObject> referralScreen;
        Platform::Engine::Ref<NewMinerPopup> newMinerPopup;
        Platform::Engine::Ref<MinerRoulettePopup> minerRoulettePopup;
        Platform::Engine::Ref<RouletteWinPopup> rouletteWinPopup;
        Platform::Engine::Ref<RelocationPopup> relocationPopup;
        Platform::Engine::Ref<GiftPopup> giftPopup;
        Platform::Engine::Ref<WheelPopup> wheelPopup;
        Platform::Engine::Ref<WheelRewardPopup> wheelRewardPopup;
        Platform::Engine::Ref<OfflineIncomePopup> offlineIncomePopup;
        Platform::Engine::Ref<EmailPopup> emailPopup;
        Platform::Engine::Ref<BalancePopup> balancePopup;
        Platform::Engine::Ref<AlertPopup> alertPopup;
        Platform::Engine::Ref<NoInternetPopup> noInternetPopup;
        Platform::Engine::Ref<BonusPopup> chipBonusPopup;
        Platform::Engine::Ref<BonusPopup> flashBonusPopup;
        Platform::Engine::Ref<BonusPopup> powerBonusPopup;
        Platform::Engine::Ref<BonusPopup> minersBonusPopup;
    };

    explicit PopupSystemSetup(Parts parts);

    // Subscribes the thirteen requests; they last for the scene.
    void Setup(std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
               std::shared_ptr<GameCore::Connectors::AlertConnector> alertConnector,
               std::shared_ptr<GameCore::Connectors::RelocateConnector> relocateConnector,
               std::shared_ptr<GameCore::Connectors::FreeGemConnector> freeGemConnector,
               std::shared_ptr<GameCore::Connectors::WheelConnector> wheelConnector,
               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector,
               std::shared_ptr<GameCore::Connectors::OfflineIncomeConnector> offlineIncomeConnector,
               std::shared_ptr<GameCore::Connectors::EmailConnector> emailConnector,
               std::shared_ptr<Utils::IResourceHelper> resourceHelper, std::shared_ptr<Tabs::TabSwitcher> tabSwitcher);

    // The game starts on the main screen.
    void Awake() override;
    // The run-wide alert connector outlives the scene: a destroyed presenter must not hear it.
    void OnRelease() override { _carrier.Dispose(); }

    template <typename T>
    void ShowPopup(::Utils::MVVM::IPopup<T>& popup, std::shared_ptr<T> vm) {
        _currentPopup.Replace(popup);
        ::Utils::MVVM::MVVMExtensions::AddTo(popup.CloseEvent().Subscribe({this, &PopupSystemSetup::OnClosePopup}),
                                             popup);
        popup.Show(std::move(vm));
        if (_parts.container) {
            _parts.container->SetActive(false);
        }
    }

    void OnClosePopup(::Utils::MVVM::IPopup<>* popup);
    void OnSwitchTab(const Tabs::Tab& tab);

    void OnNewMiner(const GameCore::Data::NewMinerPopupData& data);
    void OnMinerRoulette(const GameCore::Data::MinerRoulettePopupData& data);
    void OnRouletteWin(const GameCore::Data::MinerData& data);
    void OnRelocation(const GameCore::Data::RelocationPopupData& data);
    void OnGift(const GameCore::Data::GiftPopupData& data);
    void OnBonus(const GameCore::Data::BonusPopupData& data);
    void OnWheel();
    void OnWheelReward(const GameCore::Data::WheelRewardData& data);
    void OnOfflineIncome(const GameCore::Data::OfflineIncomeData& data);
    void OnEmail(const GameCore::Data::EmailData& data);
    void OnBalance(const GameCore::Data::BalanceData& data);
    void OnAlert(const GameCore::Data::AlertData& data);
    void OnNoInternet(const GameCore::Data::NoInternetData& data);

    void Spin(const Orvel::Core::State::Data::Currency& currency);
    void MultiplyIncome(const bool& value);

    // The popup on screen, or nullptr.
    ::Utils::MVVM::IPopup<>* Current() const { return _currentPopup.Get(); }

private:
    void ShowNoInternetPopup();
    Platform::Engine::Ref<BonusPopup> BonusPopupFor(const std::string& id) const;
    void OnIncomeAdAnswered(bool watched);
    void OnRewardedUnanswered();
    NewMinerPopupViewModel::Miner NewMinerInfo(const GameCore::Data::NewMinerPopupData::Miner& miner) const;
    void ReleaseWheelSpin(std::uint64_t showing);
    // Whether the e-mail popup is still on screen with the view model of the showing that asked.
    bool IsShowing(const std::shared_ptr<EmailPopupViewModel>& vm) const;
    // The account operations that answer the popup; they hold the presenter only as a reference
    // that knows when the scene has gone.
    static Platform::Tasks::Task<void> Register(Platform::Engine::Ref<PopupSystemSetup> presenter,
                                                std::shared_ptr<EmailPopupViewModel> vm,
                                                GameCore::Data::RegistrationData data);
    static Platform::Tasks::Task<void> Login(Platform::Engine::Ref<PopupSystemSetup> presenter,
                                             std::shared_ptr<EmailPopupViewModel> vm, GameCore::Data::LoginData data);

    Parts _parts;
    std::shared_ptr<GameCore::Connectors::PopupsConnector> _popupsConnector;
    std::shared_ptr<GameCore::Connectors::AlertConnector> _alertConnector;
    std::shared_ptr<GameCore::Connectors::RelocateConnector> _relocateConnector;
    std::shared_ptr<GameCore::Connectors::FreeGemConnector> _freeGemConnector;
    std::shared_ptr<GameCore::Connectors::WheelConnector> _wheelConnector;
    std::shared_ptr<GameCore::Connectors::AdsConnector> _adsConnector;
    std::shared_ptr<GameCore::Connectors::OfflineIncomeConnector> _offlineIncomeConnector;
    std::shared_ptr<GameCore::Connectors::EmailConnector> _emailConnector;
    std::shared_ptr<Utils::IResourceHelper> _resourceHelper;
    std::shared_ptr<Tabs::TabSwitcher> _tabSwitcher;
    CurrentPopup _currentPopup;
    std::shared_ptr<PendingReconnects> _reconnects = std::make_shared<PendingReconnects>();
    // The offline income offered and not yet answered, shown again when a popup that replaced
    // it closes.
    std::optional<GameCore::Data::OfflineIncomeData> _unclaimedIncome;
    // A multiplied offline income whose advertisement has not answered yet.
    bool _incomeAwaitsAd = false;
    // The wheel showing whose spin waits for its advertisement, if any.
    std::optional<std::uint64_t> _wheelAwaitsAd;
    ::Utils::MVVM::DisposableCarrier _carrier;
};

} // namespace UI::Popups
