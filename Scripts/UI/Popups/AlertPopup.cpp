/*
 * Fills the message and the button label from the view model, then reacts to a tap by whether an
 * action is set. The action is looked up at the tap, not at binding.
 */
#include "Scripts/UI/Popups/AlertPopup.h"

#include <functional>
#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

AlertPopup::AlertPopup(Platform::Engine::Ref<Platform::UI::Text> text, Platform::Engine::Ref<Platform::UI::Text> buttonLabel,
                       Platform::Engine::Ref<Platform::UI::Button> button)
    : _text(std::move(text)), _buttonLabel(std::move(buttonLabel)), _button(std::move(button)) {}

void AlertPopup::BindInner(const std::shared_ptr<AlertPopupViewModel>& vm) {
    _text->SetText(vm->Text());
    _buttonLabel->SetText(vm->ButtonLabel());
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &AlertPopup::OnClick}), *this);
}

void AlertPopup::OnClick() {
    // A copy: the action may show this alert again, which replaces the view model holding it.
    const std::function<void()> action = ViewModel() ? ViewModel()->ButtonAction() : nullptr;
    // The early return keeps Hide from running after an action, which may just have shown this
    // alert again with new content.
    if (action) {
        action();
        return;
    }
    Hide();
}

} // namespace UI::Popups
