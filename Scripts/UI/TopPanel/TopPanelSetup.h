/*
 * Declares the behaviour that holds the top panel's view models and the subscriptions feeding
 * them. It comes to life in two steps: the constructor takes the scene's parts, then Setup
 * receives the shared connectors and does the wiring. From then on it works through events alone,
 * until OnRelease disposes the subscriptions.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Scripts/GameCore/Connectors/BalanceConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/GameCore/Connectors/PlayerConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Connectors/RelocateConnector.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/TopPanel/FilledButtonView.h"
#include "Scripts/UI/TopPanel/FilledButtonViewModel.h"
#include "Scripts/UI/TopPanel/ResourcesView.h"
#include "Scripts/UI/TopPanel/ResourcesViewModel.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"

#include <memory>

namespace UI::TopPanel {

// The top panel: money and gems with the shop button, the free-gem, relocation and balance fill
// buttons, and the settings button. It only forwards taps to connectors and shows their values.
class TopPanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies =
        Common::DI::Inject<GameCore::Connectors::PlayerConnector, GameCore::Connectors::FreeGemConnector,
                           GameCore::Connectors::RelocateConnector, GameCore::Connectors::BalanceConnector,
                           GameCore::Connectors::PopupsConnector, Tabs::TabSwitcher>;

    // The three fill buttons share one class, and only the connector and popup that Setup joins to
    // each decide what it stands for. Two of them swapped here would still compile, but show each
    // other's progress.
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Button> settingsButton;
        Platform::Engine::Ref<ResourcesView> resourcesView;
        Platform::Engine::Ref<FilledButtonView> freeGemView;
        Platform::Engine::Ref<FilledButtonView> relocateView;
        Platform::Engine::Ref<FilledButtonView> balanceView;
    };

    // Stores and checks the parts only; no view is bound before Setup.
    explicit TopPanelSetup(Parts parts);

    // Call it once per panel: the subscriptions stay in the carrier until OnRelease and point at
    // the view models by raw pointer, and a second call would replace those models. The parameters
    // have the same types in the same order as SetupDependencies, so change both together.
    void Setup(std::shared_ptr<GameCore::Connectors::PlayerConnector> playerConnector,
               std::shared_ptr<GameCore::Connectors::FreeGemConnector> freeGemConnector,
               std::shared_ptr<GameCore::Connectors::RelocateConnector> relocateConnector,
               std::shared_ptr<GameCore::Connectors::BalanceConnector> balanceConnector,
               std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
               std::shared_ptr<Tabs::TabSwitcher> tabSwitcher);

    // The subscriptions last as long as the panel's object.
    void OnRelease() override { _subscriptions.Dispose(); }

private:
    Platform::Engine::Ref<Platform::UI::Button> _settingsButton;
    Platform::Engine::Ref<ResourcesView> _resourcesView;
    Platform::Engine::Ref<FilledButtonView> _freeGemView;
    Platform::Engine::Ref<FilledButtonView> _relocateView;
    Platform::Engine::Ref<FilledButtonView> _balanceView;
    std::shared_ptr<GameCore::Connectors::PlayerConnector> _playerConnector;
    std::shared_ptr<GameCore::Connectors::FreeGemConnector> _freeGemConnector;
    std::shared_ptr<GameCore::Connectors::RelocateConnector> _relocateConnector;
    std::shared_ptr<GameCore::Connectors::BalanceConnector> _balanceConnector;
    // The press handlers hold copies of this pointer, so assigning another connector here later
    // wouldn't redirect them.
    std::shared_ptr<GameCore::Connectors::PopupsConnector> _popupsConnector;
    std::shared_ptr<Tabs::TabSwitcher> _tabSwitcher;
    // The view models are owned here because the connectors' subscriptions don't own them.
    // Resetting one before the subscriptions are disposed could leave a connector calling an
    // object that is gone.
    std::shared_ptr<ResourcesViewModel> _resourcesViewModel;
    std::shared_ptr<FilledButtonViewModel> _freeGemViewModel;
    std::shared_ptr<FilledButtonViewModel> _relocateViewModel;
    std::shared_ptr<FilledButtonViewModel> _balanceViewModel;
    ::Utils::MVVM::DisposableCarrier _subscriptions;
};

} // namespace UI::TopPanel
