/*
 * Declares the behaviour behind the bottom panel, which comes to life in two stages: the
 * constructor takes the buttons and views, then Setup takes the services and connects the two
 * sides. OnRelease drops those connections. The view models are made during Setup, and the drag
 * flag drives two of them.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Scripts/GameCore/Connectors/MinerFieldConnector.h"
#include "Scripts/GameCore/Connectors/PlayerBoxConnector.h"
#include "Scripts/UI/BottomPanel/BlueBoxView.h"
#include "Scripts/UI/BottomPanel/BlueBoxViewModel.h"
#include "Scripts/UI/BottomPanel/ShownViewModel.h"
#include "Scripts/UI/BottomPanel/SocialView.h"
#include "Scripts/UI/BottomPanel/TrashCanView.h"
#include "Scripts/UI/Utils/DragHelper.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <memory>

namespace UI::BottomPanel {

// The bottom panel: the four tab buttons, the blue box (back to the main tab, then a faster box),
// and the social block, which gives way to the trash can while a miner is dragged.
class BottomPanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::PlayerBoxConnector, GameCore::Connectors::MinerFieldConnector,
                                                 Utils::DragHelper, Tabs::TabSwitcher>;

    template <typename T>
    using Ref = Platform::Engine::Ref<T>;

    // All seven are required; the constructor checks them by name.
    struct Parts {
        Ref<Platform::UI::Button> shopButton;
        Ref<Platform::UI::Button> upgradesButton;
        Ref<Platform::UI::Button> missionsButton;
        Ref<Platform::UI::Button> referralButton;
        Ref<BlueBoxView> boxView;
        Ref<SocialView> socialView;
        Ref<TrashCanView> trashCanView;
    };

    explicit BottomPanelSetup(Parts parts);

    // The parameters match SetupDependencies type for type and in order, so a change to one
    // belongs in the other.
    void Setup(std::shared_ptr<GameCore::Connectors::PlayerBoxConnector> playerBoxConnector,
               std::shared_ptr<GameCore::Connectors::MinerFieldConnector> minerFieldConnector,
               std::shared_ptr<Utils::DragHelper> dragHelper, std::shared_ptr<Tabs::TabSwitcher> tabSwitcher);

    // The handlers reach this object and the box view model through bare pointers, so they must be
    // dropped while both still exist.
    void OnRelease() override { _subscriptions.Dispose(); }

private:
    void OnBoxClick();
    // Removes the miner only if the drop belongs to the current drag and the dragged view has a
    // view model.
    void OnTrashCanDrop();
    void OnDragging(const bool& dragging);

    Ref<Platform::UI::Button> _shopButton;
    Ref<Platform::UI::Button> _upgradesButton;
    Ref<Platform::UI::Button> _missionsButton;
    Ref<Platform::UI::Button> _referralButton;
    Ref<BlueBoxView> _boxView;
    Ref<SocialView> _socialView;
    Ref<TrashCanView> _trashCanView;
    // Null until Setup, like the shared pointers below.
    std::shared_ptr<BlueBoxViewModel> _blueBoxViewModel;
    std::shared_ptr<GameCore::Connectors::PlayerBoxConnector> _playerBoxConnector;
    std::shared_ptr<GameCore::Connectors::MinerFieldConnector> _minerFieldConnector;
    // Reports a drag's start and end, and names the miner that a drop on the trash can refers to.
    std::shared_ptr<Utils::DragHelper> _dragHelper;
    std::shared_ptr<Tabs::TabSwitcher> _tabSwitcher;
    std::shared_ptr<TrashCanViewModel> _trashCanViewModel;
    std::shared_ptr<SocialViewModel> _socialViewModel;
    ::Utils::Reactive::ReactiveProperty<bool> _isDragging;
    ::Utils::MVVM::DisposableCarrier _subscriptions;
};

} // namespace UI::BottomPanel
