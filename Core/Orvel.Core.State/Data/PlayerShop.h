#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/OrderedMap.h"

namespace Orvel::Core::State::Data {

// How often each miner level was bought for money.
class PlayerShop : public Common::Utils::IRepositoryItem {
public:
    using CountByLevel = Common::Utils::OrderedMap<std::int32_t, std::int32_t>;

    const std::string& Id() const override { return _id; }
    const CountByLevel& BoughtCount() const { return _boughtCount; }
    // The count of that level; 0 when it was never bought.
    std::int32_t GetBoughtCount(std::int32_t level) const {
        const std::int32_t* count = _boughtCount.Find(level);
        return count != nullptr ? *count : 0;
    }

protected:
    explicit PlayerShop(std::string id) : _id(std::move(id)) {}

    std::string _id;
    CountByLevel _boughtCount;
};

class ModifiablePlayerShop final : public PlayerShop {
public:
    explicit ModifiablePlayerShop(std::string id) : PlayerShop(std::move(id)) {}

    using PlayerShop::BoughtCount;
    CountByLevel& BoughtCount() { return _boughtCount; }
};

} // namespace Orvel::Core::State::Data
