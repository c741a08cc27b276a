/*
 * Shows the bound view model's icon and turns a pointer press into the click event.
 */
#include "Scripts/UI/FlyingBonuses/BonusView.h"

#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <utility>

namespace UI::FlyingBonuses {

BonusView::BonusView(Parts parts) : _icon(std::move(parts.icon)) {
    ::Utils::MVVM::RequiredParts("BonusView")(_icon, "icon");
}

void BonusView::PrepareIcons(std::vector<Platform::UI::SpritePtr> icons) {
    _icon->SetPreparedSprites(std::move(icons));
}

void BonusView::OnPointerDown(const Platform::Input::PointerEventData&) { _clickEvent.Trigger(); }

// The icon is read once per binding, so a reused view gets its next icon by being bound again.
void BonusView::BindInner(const std::shared_ptr<BonusViewModel>& vm) { _icon->SetSprite(vm->Icon()); }

} // namespace UI::FlyingBonuses
