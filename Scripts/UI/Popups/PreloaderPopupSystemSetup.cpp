/*
 * Shows the alert and no-internet popups while the game is launching, one at a time. Setup
 * subscribes both handlers, which pass a new view model to ShowPopup, and OnClosePopup forgets the
 * popup that closed.
 */
#include "Scripts/UI/Popups/PreloaderPopupSystemSetup.h"

#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <utility>

namespace UI::Popups {

PreloaderPopupSystemSetup::PreloaderPopupSystemSetup(Parts parts)
    : _alertPopup(std::move(parts.alertPopup)), _noInternetPopup(std::move(parts.noInternetPopup)) {
    // Checks the members, as the parts were moved into them; the handlers dereference both without
    // a test.
    const ::Utils::MVVM::RequiredParts required("PreloaderPopupSystemSetup");
    required(_alertPopup, "alertPopup")(_noInternetPopup, "noInternetPopup");
}

void PreloaderPopupSystemSetup::Setup(std::shared_ptr<GameCore::Connectors::AlertConnector> alertConnector) {
    _alertConnector = std::move(alertConnector);
    ::Utils::MVVM::MVVMExtensions::AddTo(
        _alertConnector->AlertPopupEvent().Subscribe({this, &PreloaderPopupSystemSetup::OnAlert}), _carrier);
    ::Utils::MVVM::MVVMExtensions::AddTo(
        _alertConnector->NoInternetPopupEvent().Subscribe({this, &PreloaderPopupSystemSetup::OnNoInternet}), _carrier);
}

// There is no container to restore here, and closing a popup does not bring back an earlier one.
void PreloaderPopupSystemSetup::OnClosePopup(::Utils::MVVM::IPopup<>*) { _currentPopup.Clear(); }

void PreloaderPopupSystemSetup::OnAlert(const GameCore::Data::AlertData& data) {
    ShowPopup<AlertPopupViewModel>(
        *_alertPopup, std::make_shared<AlertPopupViewModel>(data.Text(), data.ButtonLabel(), data.ButtonAction()));
}

void PreloaderPopupSystemSetup::OnNoInternet(const GameCore::Data::NoInternetData& data) {
    // Added before the popup is replaced, so the new showing's handler also runs the actions left
    // by earlier ones.
    _reconnects->Add(data.ReconnectAction());
    ShowPopup<NoInternetPopupViewModel>(
        *_noInternetPopup, std::make_shared<NoInternetPopupViewModel>([reconnects = _reconnects] { reconnects->RunAll(); }));
}

} // namespace UI::Popups
