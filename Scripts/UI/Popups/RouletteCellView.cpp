/*
 * Puts a cell's level and icon on screen: BindInner connects the view model's two properties to
 * the update methods, which write the widgets.
 */
#include "Scripts/UI/Popups/RouletteCellView.h"

#include <string>
#include <utility>

namespace UI::Popups {

RouletteCellView::RouletteCellView(Platform::Engine::Ref<Platform::UI::Text> level,
                                   Platform::Engine::Ref<Platform::UI::Image> icon)
    : _level(std::move(level)), _icon(std::move(icon)) {}

void RouletteCellView::BindInner(const std::shared_ptr<RouletteCellViewModel>& vm) {
    // The handlers hold a bare this, so the bindings must end before the view does.
    Add(vm->Level().Bind({this, &RouletteCellView::UpdateLevel}));
    Add(vm->Icon().Bind({this, &RouletteCellView::UpdateIcon}));
}

void RouletteCellView::UpdateLevel(const std::int32_t& level) { _level->SetText(std::to_string(level)); }

void RouletteCellView::UpdateIcon(const Platform::UI::SpritePtr& icon) { _icon->SetSprite(icon); }

} // namespace UI::Popups
