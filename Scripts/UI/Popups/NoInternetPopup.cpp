#include "Scripts/UI/Popups/NoInternetPopup.h"

#include <functional>
#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

NoInternetPopup::NoInternetPopup(Parts parts)
    : _button(std::move(parts.button)) {
    ::Utils::MVVM::RequiredParts("NoInternetPopup")(_button, "button");
}

void NoInternetPopup::BindInner(const std::shared_ptr<NoInternetPopupViewModel>&) {
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &NoInternetPopup::OnClick}), *this);
}

void NoInternetPopup::OnClick() {
    // A copy: the reconnect may show this popup again, which replaces the view model holding it.
    const std::function<void()> reconnect = ViewModel() ? ViewModel()->ReconnectAction() : nullptr;
    if (reconnect) {
        reconnect();
    }
    Hide();
}

} // namespace UI::Popups
