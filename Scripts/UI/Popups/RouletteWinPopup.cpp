/*
 * Shows the won miner by reading its level and icon once per binding, so a later change in the
 * view model stays unseen until BindInner runs again.
 */
#include "Scripts/UI/Popups/RouletteWinPopup.h"

#include <string>
#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

// The fields are filled first and then checked, as the parameter has been moved from.
RouletteWinPopup::RouletteWinPopup(Parts parts)
    : _level(std::move(parts.level)), _icon(std::move(parts.icon)), _button(std::move(parts.button)) {
    ::Utils::MVVM::RequiredParts("RouletteWinPopup")(_level, "level")(_icon, "icon")(_button, "button");
}

void RouletteWinPopup::BindInner(const std::shared_ptr<RouletteWinPopupViewModel>& vm) {
    _level->SetText(std::to_string(vm->Level()));
    _icon->SetSprite(vm->Icon());
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &RouletteWinPopup::OnClose}), *this);
}

} // namespace UI::Popups
