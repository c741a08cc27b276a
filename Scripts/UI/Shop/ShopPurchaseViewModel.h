#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"

#include <cstdint>

namespace UI::Shop {

// One gem pack of the store: the gems it brings and its price.
class ShopPurchaseViewModel final : public ::Utils::MVVM::ViewModel {
public:
    ShopPurchaseViewModel(std::int32_t gems, double price) : _gems(gems), _price(price) {}

    std::int32_t Gems() const { return _gems; }
    double Price() const { return _price; }

private:
    std::int32_t _gems;
    double _price;
};

} // namespace UI::Shop
