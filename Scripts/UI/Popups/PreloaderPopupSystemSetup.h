#pragma once

#include <memory>

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/UI/Popups/AlertPopup.h"
#include "Scripts/UI/Popups/CurrentPopup.h"
#include "Scripts/UI/Popups/NoInternetPopup.h"
#include "Scripts/UI/Popups/PendingReconnects.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"
#include "Scripts/Utils/MVVM/IPopup.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"

namespace UI::Popups {

// The "Preloader" scene's popups: the alert and the no-internet popup that the launch sequence
// asks for through the run-wide AlertConnector. At most one is on screen; a new request replaces
// it at once, without its close being announced. A replaced no-internet popup keeps its
// reconnect for the next one. Leaving the scene ends both subscriptions, so
// the connector no longer reaches this presenter.
class PreloaderPopupSystemSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::AlertConnector>;

    struct Parts {
        Platform::Engine::Ref<AlertPopup> alertPopup;
        Platform::Engine::Ref<NoInternetPopup> noInternetPopup;
    };

    explicit PreloaderPopupSystemSetup(Parts parts);

    void Setup(std::shared_ptr<GameCore::Connectors::AlertConnector> alertConnector);

    template <typename T>
    void ShowPopup(::Utils::MVVM::IPopup<T>& popup, std::shared_ptr<T> vm) {
        _currentPopup.Replace(popup);
        ::Utils::MVVM::MVVMExtensions::AddTo(
            popup.CloseEvent().Subscribe({this, &PreloaderPopupSystemSetup::OnClosePopup}), popup);
        popup.Show(std::move(vm));
    }

    void OnClosePopup(::Utils::MVVM::IPopup<>* popup);
    void OnAlert(const GameCore::Data::AlertData& data);
    void OnNoInternet(const GameCore::Data::NoInternetData& data);

    // The popup on screen, or nullptr.
    ::Utils::MVVM::IPopup<>* Current() const { return _currentPopup.Get(); }

    // At destruction, also when the scene object never woke.
    void OnRelease() override { _carrier.Dispose(); }

private:
    Platform::Engine::Ref<AlertPopup> _alertPopup;
    Platform::Engine::Ref<NoInternetPopup> _noInternetPopup;
    std::shared_ptr<GameCore::Connectors::AlertConnector> _alertConnector;
    CurrentPopup _currentPopup;
    std::shared_ptr<PendingReconnects> _reconnects = std::make_shared<PendingReconnects>();
    ::Utils::MVVM::DisposableCarrier _carrier;
};

} // namespace UI::Popups
