#pragma once

#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <string>
#include <utility>

namespace GameCore::Data {

// How a shop item is sold now: Id is its miner configuration id (which is also the item's id).
class UpdateMinerShopData final {
public:
    UpdateMinerShopData(std::string id, StateData::Currency currency, double price)
        : _id(std::move(id)), _currency(currency), _price(price) {}

    const std::string& Id() const { return _id; }
    StateData::Currency Currency() const { return _currency; }
    double Price() const { return _price; }

    bool operator==(const UpdateMinerShopData&) const = default;

private:
    std::string _id;
    StateData::Currency _currency;
    double _price;
};

} // namespace GameCore::Data
