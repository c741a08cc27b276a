#pragma once

#include <cstdint>
#include <vector>

#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::State::Config {

// One boost of the subscription. Not keyed: a subscription may hold two of one type.
class SubscriptionConfigItem final {
public:
    SubscriptionConfigItem(Data::BoostType type, std::int32_t value) : _type(type), _value(value) {}

    Data::BoostType Type() const { return _type; }
    std::int32_t Value() const { return _value; }

private:
    Data::BoostType _type;
    std::int32_t _value;
};

// The subscription's boosts, a plain list in configuration order.
class SubscriptionConfig final {
public:
    void Add(SubscriptionConfigItem item) { _items.push_back(item); }
    std::int32_t Count() const { return static_cast<std::int32_t>(_items.size()); }
    const std::vector<SubscriptionConfigItem>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<SubscriptionConfigItem> _items;
};

} // namespace Orvel::Core::State::Config
