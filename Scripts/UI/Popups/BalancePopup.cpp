/*
 * Shows the balance and handles the two buttons, one opening the account page before closing, the
 * other only closing. The rest client serves for its base URL alone; no request is sent from here.
 */
#include "Scripts/UI/Popups/BalancePopup.h"

#include <utility>

#include "Platform/Application/Application.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

BalancePopup::BalancePopup(Parts parts)
    : _balance(std::move(parts.balance)), _navigateButton(std::move(parts.navigateButton)),
      _closeButton(std::move(parts.closeButton)) {
    const ::Utils::MVVM::RequiredParts required("BalancePopup");
    required(_balance, "balance")(_navigateButton, "navigateButton")(_closeButton, "closeButton");
}

void BalancePopup::Setup(std::shared_ptr<GameCore::Preloader::RestClient> restClient) {
    _restClient = std::move(restClient);
}

void BalancePopup::BindInner(const std::shared_ptr<BalancePopupViewModel>& vm) {
    using ::Utils::MVVM::MVVMExtensions;
    using ::Utils::Reactive::ReactiveExtensions;
    // Read once at binding, so a changed balance shows only after another bind.
    _balance->SetText(std::to_string(vm->Balance()));
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_navigateButton, {this, &BalancePopup::OnNavigate}), *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_closeButton, {this, &BalancePopup::OnClose}), *this);
}

void BalancePopup::OnNavigate() {
    // Without a client there is no address to open, and the tap simply closes the popup.
    if (_restClient) {
        // The two are joined with no separator, so the base URL has to bring its own slash: a base
        // ending in app/ gives app/auth.html.
        Platform::Application::OpenUrl(_restClient->BaseUrl() + AuthPage);
    }
    Hide();
}

} // namespace UI::Popups
