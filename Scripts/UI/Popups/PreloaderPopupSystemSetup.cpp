/*
 * Turns the alert connector's two events into popups: each handler builds a view model from the
 * event's data and passes it to ShowPopup. Setup must run first, since it makes the subscriptions
 * and hands them to `_carrier`, which keeps them until OnRelease. ShowPopup records the popup in
 * `_currentPopup`, and OnClosePopup empties it again.
 */
#include "Scripts/UI/Popups/PreloaderPopupSystemSetup.h"

#include <utility>

namespace UI::Popups {

PreloaderPopupSystemSetup::PreloaderPopupSystemSetup(Platform::Engine::Ref<AlertPopup> alertPopup,
                                                     Platform::Engine::Ref<NoInternetPopup> noInternetPopup)
    : _alertPopup(std::move(alertPopup)), _noInternetPopup(std::move(noInternetPopup)) {}

void PreloaderPopupSystemSetup::Setup(std::shared_ptr<GameCore::Connectors::AlertConnector> alertConnector) {
    _alertConnector = std::move(alertConnector);
    ::Utils::MVVM::MVVMExtensions::AddTo(
        _alertConnector->AlertPopupEvent().Subscribe({this, &PreloaderPopupSystemSetup::OnAlert}), _carrier);
    ::Utils::MVVM::MVVMExtensions::AddTo(
        _alertConnector->NoInternetPopupEvent().Subscribe({this, &PreloaderPopupSystemSetup::OnNoInternet}), _carrier);
}

void PreloaderPopupSystemSetup::OnClosePopup(::Utils::MVVM::IPopup<>*) { _currentPopup.Clear(); }

void PreloaderPopupSystemSetup::OnAlert(const GameCore::Data::AlertData& data) {
    ShowPopup<AlertPopupViewModel>(
        *_alertPopup, std::make_shared<AlertPopupViewModel>(data.Text(), data.ButtonLabel(), data.ButtonAction()));
}

void PreloaderPopupSystemSetup::OnNoInternet(const GameCore::Data::NoInternetData& data) {
    // Stored before showing, so the callback below finds this action along with those of replaced
    // popups.
    _reconnects->Add(data.ReconnectAction());
    // Captures the shared list rather than `this`, so the callback keeps the list alive by itself.
    ShowPopup<NoInternetPopupViewModel>(
        *_noInternetPopup, std::make_shared<NoInternetPopupViewModel>([reconnects = _reconnects] { reconnects->RunAll(); }));
}

} // namespace UI::Popups
