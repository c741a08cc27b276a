#pragma once

namespace GameCore::Data {

// The income earned while away, plain and multiplied for watching an advertisement.
class OfflineIncomeData final {
public:
    OfflineIncomeData(double income, double multipliedIncome) : _income(income), _multipliedIncome(multipliedIncome) {}

    double Income() const { return _income; }
    double MultipliedIncome() const { return _multipliedIncome; }

    bool operator==(const OfflineIncomeData&) const = default;

private:
    double _income;
    double _multipliedIncome;
};

} // namespace GameCore::Data
