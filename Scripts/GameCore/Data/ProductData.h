#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Data {

// One store product: its store id, the gems it brings, its price and whether it is consumed on
// purchase (gem packs) or kept (the subscription).
class ProductData final {
public:
    ProductData(std::string id, std::int32_t gems, double price, bool consumable)
        : _id(std::move(id)), _gems(gems), _price(price), _consumable(consumable) {}

    const std::string& Id() const { return _id; }
    std::int32_t Gems() const { return _gems; }
    double Price() const { return _price; }
    bool Consumable() const { return _consumable; }

    bool operator==(const ProductData&) const = default;

private:
    std::string _id;
    std::int32_t _gems;
    double _price;
    bool _consumable;
};

} // namespace GameCore::Data
