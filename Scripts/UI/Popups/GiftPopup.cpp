/*
 * Fills in the amount when a view model is bound and, on a tap, raises the event before hiding.
 */
#include "Scripts/UI/Popups/GiftPopup.h"

#include <string>
#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

GiftPopup::GiftPopup(Platform::Engine::Ref<Platform::UI::Text> gems, Platform::Engine::Ref<Platform::UI::Button> button)
    : _gems(std::move(gems)), _button(std::move(button)) {}

void GiftPopup::BindInner(const std::shared_ptr<GiftPopupViewModel>& vm) {
    _gems->SetText(std::to_string(vm->Gems()));
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &GiftPopup::OnClick}), *this);
}

// The event goes first, so the request for the gems does not wait for the popup to close.
void GiftPopup::OnClick() {
    _clickEvent.Trigger();
    Hide();
}

} // namespace UI::Popups
