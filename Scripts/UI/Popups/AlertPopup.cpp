/*
 * Fills the alert from its view model and, on a tap, either runs the view model's action or hides
 * the popup.
 */
#include "Scripts/UI/Popups/AlertPopup.h"

#include <functional>
#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

AlertPopup::AlertPopup(Parts parts)
    : _text(std::move(parts.text)), _buttonLabel(std::move(parts.buttonLabel)), _button(std::move(parts.button)) {
    ::Utils::MVVM::RequiredParts("AlertPopup")(_text, "text")(_buttonLabel, "buttonLabel")(_button, "button");
}

void AlertPopup::BindInner(const std::shared_ptr<AlertPopupViewModel>& vm) {
    _text->SetText(vm->Text());
    _buttonLabel->SetText(vm->ButtonLabel());
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &AlertPopup::OnClick}), *this);
}

void AlertPopup::OnClick() {
    // A copy: the action may show this alert again, which replaces the view model holding it.
    const std::function<void()> action = ViewModel() ? ViewModel()->ButtonAction() : nullptr;
    // The function is empty both without a view model and without an action, and either way the
    // alert just closes. After an action the method must return, since Hide would close an alert
    // that the action had shown again.
    if (action) {
        action();
        return;
    }
    Hide();
}

} // namespace UI::Popups
