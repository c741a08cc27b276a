#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::FlyingBonuses {

// The money a bonus paid, shown where the flying bonus was.
class MoneyBonusRewardViewModel final : public ::Utils::MVVM::ViewModel {
public:
    explicit MoneyBonusRewardViewModel(double money) : _money(money) {}

    double Money() const { return _money; }

private:
    double _money;
};

} // namespace UI::FlyingBonuses
