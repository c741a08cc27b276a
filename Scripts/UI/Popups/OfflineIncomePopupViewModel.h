#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// The income earned while away, plain and multiplied for a watched advertisement.
class OfflineIncomePopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    OfflineIncomePopupViewModel(double income, double multipliedIncome)
        : _income(income), _multipliedIncome(multipliedIncome) {}

    double Income() const { return _income; }
    double MultipliedIncome() const { return _multipliedIncome; }

private:
    double _income;
    double _multipliedIncome;
};

} // namespace UI::Popups
