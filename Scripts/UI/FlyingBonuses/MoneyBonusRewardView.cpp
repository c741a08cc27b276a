/*
 * Writes the view model's money into the text at binding, passed through the large-number
 * formatter.
 */
#include "Scripts/UI/FlyingBonuses/MoneyBonusRewardView.h"

#include "Scripts/UI/Utils/LargeNumberFormatter.h"

namespace UI::FlyingBonuses {

void MoneyBonusRewardView::BindInner(const std::shared_ptr<MoneyBonusRewardViewModel>& vm) {
    _money->SetText(Utils::LargeNumberFormatter::FormatNumber(vm->Money()));
}

} // namespace UI::FlyingBonuses
