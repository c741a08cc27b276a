/*
 * Wires the top panel: it gives each view a view model, then joins the connectors to the models'
 * setters and the presses to a popup or a tab switch. Values run from connector to view model to
 * view, and presses run the other way. The subscriptions made here are collected in one carrier,
 * so that they can be ended together.
 */
#include "Scripts/UI/TopPanel/TopPanelSetup.h"

#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::TopPanel {

using ::Utils::Reactive::ReactiveExtensions;

TopPanelSetup::TopPanelSetup(Parts parts)
    : _settingsButton(std::move(parts.settingsButton)), _resourcesView(std::move(parts.resourcesView)),
      _freeGemView(std::move(parts.freeGemView)), _relocateView(std::move(parts.relocateView)),
      _balanceView(std::move(parts.balanceView)) {
    const ::Utils::MVVM::RequiredParts required("TopPanelSetup");
    required(_settingsButton, "settingsButton")(_resourcesView, "resourcesView")(_freeGemView, "freeGemView");
    required(_relocateView, "relocateView")(_balanceView, "balanceView");
}

void TopPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::PlayerConnector> playerConnector,
                          std::shared_ptr<GameCore::Connectors::FreeGemConnector> freeGemConnector,
                          std::shared_ptr<GameCore::Connectors::RelocateConnector> relocateConnector,
                          std::shared_ptr<GameCore::Connectors::BalanceConnector> balanceConnector,
                          std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
                          std::shared_ptr<Tabs::TabSwitcher> tabSwitcher) {
    // Stored before the wiring, which works from the fields, because the parameters are empty once
    // moved from.
    _playerConnector = std::move(playerConnector);
    _freeGemConnector = std::move(freeGemConnector);
    _relocateConnector = std::move(relocateConnector);
    _balanceConnector = std::move(balanceConnector);
    _popupsConnector = std::move(popupsConnector);
    _tabSwitcher = std::move(tabSwitcher);

    _resourcesViewModel = std::make_shared<ResourcesViewModel>();
    // Bound before the connector is joined, so the view already follows the model when the first
    // value arrives.
    _resourcesView->Bind(_resourcesViewModel);
    // The subscription knows the view model only by raw pointer; the field _resourcesViewModel is
    // what keeps it alive.
    _subscriptions.Add(_playerConnector->MoneyUpdateEvent().Subscribe({_resourcesViewModel.get(), &ResourcesViewModel::SetMoney}));
    _subscriptions.Add(_playerConnector->GemsUpdateEvent().Subscribe({_resourcesViewModel.get(), &ResourcesViewModel::SetGems}));
    // Captures its own shared_ptr to the switcher, so the handler doesn't depend on this panel.
    _subscriptions.Add(_resourcesView->ShopEvent().Subscribe([switcher = _tabSwitcher] { switcher->SwitchTab(Tabs::Tab::Shop); }));

    // The free-gem fill waits for the first change; the other two show the current value at once.
    _freeGemViewModel = std::make_shared<FilledButtonViewModel>();
    _freeGemView->Bind(_freeGemViewModel);
    _subscriptions.Add(_freeGemConnector->Progress().Subscribe({_freeGemViewModel.get(), &FilledButtonViewModel::SetProgress}));
    // A press opens the popup whatever the progress is; nothing on the way from the button
    // compares it with 1.
    _subscriptions.Add(_freeGemViewModel->ButtonClickEvent().Subscribe([popups = _popupsConnector] { popups->ShowGift(); }));

    _relocateViewModel = std::make_shared<FilledButtonViewModel>();
    _relocateView->Bind(_relocateViewModel);
    // A progress of 0.4 goes through SetProgress to the view, which fills to 0.4 with the
    // highlight off; at 1 the highlight comes on.
    _subscriptions.Add(_relocateConnector->Progress().Bind({_relocateViewModel.get(), &FilledButtonViewModel::SetProgress}));
    _subscriptions.Add(_relocateViewModel->ButtonClickEvent().Subscribe([popups = _popupsConnector] { popups->ShowRelocation(); }));

    _balanceViewModel = std::make_shared<FilledButtonViewModel>();
    _balanceView->Bind(_balanceViewModel);
    // Same class of view and model as the two above, but a separate instance, so the progress of
    // one button never reaches another.
    _subscriptions.Add(_balanceConnector->Progress().Bind({_balanceViewModel.get(), &FilledButtonViewModel::SetProgress}));
    _subscriptions.Add(_balanceViewModel->ButtonClickEvent().Subscribe([popups = _popupsConnector] { popups->ShowBalance(); }));

    // The settings button has no view of its own, so its subscription goes straight into the
    // panel's carrier.
    _subscriptions.Add(ReactiveExtensions::Subscribe(*_settingsButton, [popups = _popupsConnector] { popups->ShowEmail(); }));
}

} // namespace UI::TopPanel
