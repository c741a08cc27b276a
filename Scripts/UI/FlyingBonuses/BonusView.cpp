/*
 * Forwards a pointer press as a click event and sets the icon once, at binding.
 */
#include "Scripts/UI/FlyingBonuses/BonusView.h"

namespace UI::FlyingBonuses {

void BonusView::OnPointerDown(const Platform::Input::PointerEventData&) { _clickEvent.Trigger(); }

void BonusView::BindInner(const std::shared_ptr<BonusViewModel>& vm) { _icon->SetSprite(vm->Icon()); }

} // namespace UI::FlyingBonuses
