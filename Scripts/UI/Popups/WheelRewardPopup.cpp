/*
 * Fills the wheel's prize popup with an icon and a description when it is bound and connects its
 * button to OnClose.
 */
#include "Scripts/UI/Popups/WheelRewardPopup.h"

#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

WheelRewardPopup::WheelRewardPopup(Platform::Engine::Ref<Platform::UI::Image> icon,
                                   Platform::Engine::Ref<Platform::UI::Text> description,
                                   Platform::Engine::Ref<Platform::UI::Button> button)
    : _icon(std::move(icon)), _description(std::move(description)), _button(std::move(button)) {}

void WheelRewardPopup::BindInner(const std::shared_ptr<WheelRewardPopupViewModel>& vm) {
    // Plain values, copied to the widgets once per bind. The description is shown exactly as the
    // view model holds it, so any formatting must be done before.
    _icon->SetSprite(vm->Icon());
    _description->SetText(vm->Description());
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &WheelRewardPopup::OnClose}), *this);
}

} // namespace UI::Popups
