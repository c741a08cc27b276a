/*
 * Writes the bound view model's amount into the text part, shortened by LargeNumberFormatter.
 */
#include "Scripts/UI/FlyingBonuses/MoneyBonusRewardView.h"

#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace UI::FlyingBonuses {

MoneyBonusRewardView::MoneyBonusRewardView(Parts parts) : _money(std::move(parts.money)) {
    ::Utils::MVVM::RequiredParts("MoneyBonusRewardView")(_money, "money");
}

// The amount is fixed when the view model is made, so there is nothing to subscribe to.
void MoneyBonusRewardView::BindInner(const std::shared_ptr<MoneyBonusRewardViewModel>& vm) {
    _money->SetText(Utils::LargeNumberFormatter::FormatNumber(vm->Money()));
}

} // namespace UI::FlyingBonuses
