/*
 * Shows the wheel's prize by copying its icon and description from the view model at each binding,
 * and hides when the button is tapped.
 */
#include "Scripts/UI/Popups/WheelRewardPopup.h"

#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

WheelRewardPopup::WheelRewardPopup(Parts parts)
    : _icon(std::move(parts.icon)), _description(std::move(parts.description)), _button(std::move(parts.button)) {
    ::Utils::MVVM::RequiredParts("WheelRewardPopup")(_icon, "icon")(_description, "description")(_button, "button");
}

void WheelRewardPopup::BindInner(const std::shared_ptr<WheelRewardPopupViewModel>& vm) {
    _icon->SetSprite(vm->Icon());
    // The text is shown as given; no localizing or number formatting is done here.
    _description->SetText(vm->Description());
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &WheelRewardPopup::OnClose}), *this);
}

} // namespace UI::Popups
