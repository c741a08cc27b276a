/*
 * Writes the bound gem amount into the label and turns a click into the popup's event, followed by
 * hiding.
 */
#include "Scripts/UI/Popups/GiftPopup.h"

#include <string>
#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

GiftPopup::GiftPopup(Parts parts)
    : _gems(std::move(parts.gems)), _button(std::move(parts.button)) {
    ::Utils::MVVM::RequiredParts("GiftPopup")(_gems, "gems")(_button, "button");
}

void GiftPopup::BindInner(const std::shared_ptr<GiftPopupViewModel>& vm) {
    _gems->SetText(std::to_string(vm->Gems()));
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &GiftPopup::OnClick}), *this);
}

void GiftPopup::OnClick() {
    // Triggered before Hide, so the event goes out while the popup has not yet been told to close.
    _clickEvent.Trigger();
    Hide();
}

} // namespace UI::Popups
