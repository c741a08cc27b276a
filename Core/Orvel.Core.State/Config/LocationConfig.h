#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Common.Utils/Repository.h"

namespace Orvel::Core::State::Config {

// One location; its level is the key of the location level map that names it.
class LocationConfigItem final : public Common::Utils::IRepositoryItem {
public:
    LocationConfigItem(std::string id, std::int32_t poweredSlots, std::int32_t width, std::int32_t height,
                       std::int32_t maxMinerLevel, std::int32_t spawnMinerLevel, std::int32_t spawnDelay,
                       std::int32_t clickSpeedUp, double price, std::int32_t minerLevelRequired)
        : _id(std::move(id)), _poweredSlots(poweredSlots), _width(width), _height(height),
          _maxMinerLevel(maxMinerLevel), _spawnMinerLevel(spawnMinerLevel), _spawnDelay(spawnDelay),
          _clickSpeedUp(clickSpeedUp), _price(price), _minerLevelRequired(minerLevelRequired) {}

    const std::string& Id() const override { return _id; }
    // Slots, counted from slot 0, whose miners earn money.
    std::int32_t PoweredSlots() const { return _poweredSlots; }
    // Slots per row; also the extra slots a Slots bonus opens.
    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    // Miners of this level or above no longer merge here.
    std::int32_t MaxMinerLevel() const { return _maxMinerLevel; }
    std::int32_t SpawnMinerLevel() const { return _spawnMinerLevel; }
    // Box timer length, seconds.
    std::int32_t SpawnDelay() const { return _spawnDelay; }
    // Seconds one tap takes off the box timer.
    std::int32_t ClickSpeedUp() const { return _clickSpeedUp; }
    double Price() const { return _price; }
    std::int32_t MinerLevelRequired() const { return _minerLevelRequired; }
    // The size of the field (32-bit product, wrapping like the rest of the game's int arithmetic).
    std::int32_t TotalSlots() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(_width) * static_cast<std::uint32_t>(_height));
    }

private:
    std::string _id;
    std::int32_t _poweredSlots;
    std::int32_t _width;
    std::int32_t _height;
    std::int32_t _maxMinerLevel;
    std::int32_t _spawnMinerLevel;
    std::int32_t _spawnDelay;
    std::int32_t _clickSpeedUp;
    double _price;
    std::int32_t _minerLevelRequired;
};

// Locations by name, and by level through the level map.
class LocationConfig final : public Common::Utils::Repository<LocationConfigItem> {
public:
    explicit LocationConfig(Common::Utils::OrderedMap<std::int32_t, std::string> locationsByLevel)
        : _locationsByLevel(std::move(locationsByLevel)) {}

    // The location of that level; a level without one throws std::out_of_range.
    std::shared_ptr<LocationConfigItem> GetLocation(std::int32_t level) const;
    // Whether a location of that level is configured.
    bool HasLocation(std::int32_t level) const { return _locationsByLevel.Contains(level); }

private:
    Common::Utils::OrderedMap<std::int32_t, std::string> _locationsByLevel;
};

} // namespace Orvel::Core::State::Config
