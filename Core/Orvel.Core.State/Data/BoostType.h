#pragma once

#include <cstdint>

namespace Orvel::Core::State::Data {

// Kinds of bonus. The codes travel over the wire; a code the game does not name is kept as is.
enum class BoostType : std::int32_t {
    Null = 0,
    PowerUp = 1,
    BoxFilling = 2,
    PowerAll = 3,
    TimeRewind = 4,
    BoxUpgrade = 5,
    Gems = 6,
    Money = 7,
    Miners = 8,
    Slots = 9,
    NoAds = 10,
    BoxUpgradeInstant = 11,
};

} // namespace Orvel::Core::State::Data
