/*
 * Fills the win popup with a level and an icon when it is bound and connects its button to
 * OnClose.
 */
#include "Scripts/UI/Popups/RouletteWinPopup.h"

#include <string>
#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

RouletteWinPopup::RouletteWinPopup(Platform::Engine::Ref<Platform::UI::Text> level,
                                   Platform::Engine::Ref<Platform::UI::Image> icon,
                                   Platform::Engine::Ref<Platform::UI::Button> button)
    : _level(std::move(level)), _icon(std::move(icon)), _button(std::move(button)) {}

void RouletteWinPopup::BindInner(const std::shared_ptr<RouletteWinPopupViewModel>& vm) {
    // Both values are read once here; the view model has no change events, so showing another
    // prize takes another view model and a new bind.
    _level->SetText(std::to_string(vm->Level()));
    _icon->SetSprite(vm->Icon());
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_button, {this, &RouletteWinPopup::OnClose}), *this);
}

} // namespace UI::Popups
