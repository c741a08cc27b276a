/*
 * Copies a roulette cell's level and icon into its widgets through two separate bindings, so a
 * change of one value rewrites only its own widget.
 */
#include "Scripts/UI/Popups/RouletteCellView.h"

#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <string>
#include <utility>

namespace UI::Popups {

// The check reads the members because the parameter's references have already been moved out.
RouletteCellView::RouletteCellView(Parts parts)
    : _level(std::move(parts.level)), _icon(std::move(parts.icon)) {
    ::Utils::MVVM::RequiredParts("RouletteCellView")(_level, "level")(_icon, "icon");
}

void RouletteCellView::BindInner(const std::shared_ptr<RouletteCellViewModel>& vm) {
    Add(vm->Level().Bind({this, &RouletteCellView::UpdateLevel}));
    Add(vm->Icon().Bind({this, &RouletteCellView::UpdateIcon}));
}

void RouletteCellView::UpdateLevel(const std::int32_t& level) { _level->SetText(std::to_string(level)); }

void RouletteCellView::UpdateIcon(const Platform::UI::SpritePtr& icon) { _icon->SetSprite(icon); }

} // namespace UI::Popups
