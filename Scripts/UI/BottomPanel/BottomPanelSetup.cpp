/*
 * Wires the bottom panel together. Setup keeps its collaborators, creates the three view models,
 * binds them to their views and gathers its own subscriptions in one carrier. From then on box
 * progress flows from the connector through the view model to the view, while clicks, drops and
 * drag events come back to the handlers here. One dragging flag decides whether the social block
 * or the trash can is shown.
 */
#include "Scripts/UI/BottomPanel/BottomPanelSetup.h"

#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::BottomPanel {

using ::Utils::Reactive::ReactiveExtensions;
using Tabs::Tab;

BottomPanelSetup::BottomPanelSetup(Parts parts)
    : _shopButton(std::move(parts.shopButton)), _upgradesButton(std::move(parts.upgradesButton)),
      _missionsButton(std::move(parts.missionsButton)), _referralButton(std::move(parts.referralButton)),
      _boxView(std::move(parts.boxView)), _socialView(std::move(parts.socialView)),
      _trashCanView(std::move(parts.trashCanView)) {
    // The check reads the members, since the parts in the argument have been moved from by now.
    const ::Utils::MVVM::RequiredParts required("BottomPanelSetup");
    required(_shopButton, "shopButton")(_upgradesButton, "upgradesButton")(_missionsButton, "missionsButton");
    required(_referralButton, "referralButton")(_boxView, "boxView")(_socialView, "socialView");
    required(_trashCanView, "trashCanView");
}

void BottomPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::PlayerBoxConnector> playerBoxConnector,
                             std::shared_ptr<GameCore::Connectors::MinerFieldConnector> minerFieldConnector,
                             std::shared_ptr<Utils::DragHelper> dragHelper,
                             std::shared_ptr<Tabs::TabSwitcher> tabSwitcher) {
    _playerBoxConnector = std::move(playerBoxConnector);
    _minerFieldConnector = std::move(minerFieldConnector);
    _dragHelper = std::move(dragHelper);
    _tabSwitcher = std::move(tabSwitcher);
    // Made before the box progress is subscribed, which feeds it.
    _blueBoxViewModel = std::make_shared<BlueBoxViewModel>();

    // The subscription holds a bare pointer to the view model; the member keeps that alive until
    // the subscriptions are disposed.
    _subscriptions.Add(_playerBoxConnector->BoxProgress().Subscribe({_blueBoxViewModel.get(), &BlueBoxViewModel::SetProgress}));
    _subscriptions.Add(
        _playerBoxConnector->BoxSecondsLeft().Subscribe({_blueBoxViewModel.get(), &BlueBoxViewModel::SetSecondsLeft}));

    auto switchTo = [this](Ref<Platform::UI::Button>& button, Tab tab) {
        // The handler copies the switcher pointer and the tab, because this lambda's parameters
        // are gone by the time of a click.
        _subscriptions.Add(ReactiveExtensions::Subscribe(*button, [switcher = _tabSwitcher, tab] { switcher->SwitchTab(tab); }));
    };
    switchTo(_shopButton, Tab::Shop);
    switchTo(_upgradesButton, Tab::Upgrades);
    switchTo(_missionsButton, Tab::Missions);
    switchTo(_referralButton, Tab::Referral);

    _subscriptions.Add(_dragHelper->StartDragEvent().Subscribe([this] { _isDragging.Set(true); }));
    _subscriptions.Add(_dragHelper->EndDragEvent().Subscribe([this] { _isDragging.Set(false); }));

    _boxView->Bind(_blueBoxViewModel);
    _subscriptions.Add(_blueBoxViewModel->ClickEvent().Subscribe({this, &BottomPanelSetup::OnBoxClick}));

    _trashCanViewModel = std::make_shared<TrashCanViewModel>();
    _trashCanView->Bind(_trashCanViewModel);
    _subscriptions.Add(_trashCanView->DropEvent().Subscribe({this, &BottomPanelSetup::OnTrashCanDrop}));

    _socialViewModel = std::make_shared<SocialViewModel>();
    _socialView->Bind(_socialViewModel);

    // Comes last because OnDragging uses both the social and the trash can view models, which must
    // exist by then.
    _subscriptions.Add(_isDragging.Bind({this, &BottomPanelSetup::OnDragging}));
}

void BottomPanelSetup::OnBoxClick() {
    // The tab is switched without asking which one is open, so a click on the main tab still goes
    // on to the speed-up.
    _tabSwitcher->SwitchTab(Tab::Game);
    _playerBoxConnector->SpeedUp();
}

void BottomPanelSetup::OnTrashCanDrop() {
    // Nothing is removed when no miner is being dragged: the drag layer keeps naming the last
    // dragged miner after its drag ended.
    if (!_dragHelper->IsDropOfCurrentDrag()) {
        return;
    }
    const auto current = _dragHelper->Current();
    // Without a dragged view and its view model there is no id to remove by.
    if (!current || !current->ViewModel()) {
        return;
    }
    _minerFieldConnector->Remove(current->ViewModel()->Id());
}

void BottomPanelSetup::OnDragging(const bool& dragging) {
    // The two flags are opposites: a drag's start sets social to false and trash can to true, its
    // end the reverse.
    _socialViewModel->SetShown(!dragging);
    _trashCanViewModel->SetShown(dragging);
}

} // namespace UI::BottomPanel
