#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/Inventory.h"

namespace Orvel::Core::State::Data {

// The player's field: 64 slots, each holding a miner id or nothing; Size slots from slot 0 are the
// current location's field, and MaxLevelAchieved is the highest miner level ever reached.
class PlayerMiners : public Common::Utils::IRepositoryItem {
public:
    static constexpr std::int32_t SlotCount = 64;

    const std::string& Id() const override { return _id; }
    const Common::Utils::Inventory& Miners() const { return _miners; }
    std::int32_t Size() const { return _size; }
    std::int32_t MaxLevelAchieved() const { return _maxLevelAchieved; }

protected:
    explicit PlayerMiners(std::string id) : _id(std::move(id)), _miners(SlotCount) {}

    std::string _id;
    Common::Utils::Inventory _miners;
    std::int32_t _size = 0;
    std::int32_t _maxLevelAchieved = 1;
};

class ModifiablePlayerMiners final : public PlayerMiners {
public:
    explicit ModifiablePlayerMiners(std::string id) : PlayerMiners(std::move(id)) {}

    using PlayerMiners::Miners;
    Common::Utils::Inventory& Miners() { return _miners; }
    void SetSize(std::int32_t value) { _size = value; }
    void SetMaxLevelAchieved(std::int32_t value) { _maxLevelAchieved = value; }
};

} // namespace Orvel::Core::State::Data
