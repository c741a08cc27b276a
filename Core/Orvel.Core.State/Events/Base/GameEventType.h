#pragma once

#include <cstdint>

namespace Orvel::Core::State::Events::Base {

// The kind codes of the game events. Routing never reads them: listeners subscribe by class.
enum class GameEventType : std::int32_t {
    AddMiner = 0,
    ChangeGems = 1,
    ChangeMoney = 2,
    EndBonus = 3,
    MaxLevelIncreased = 4,
    Orvels = 5,
    Relocate = 6,
    RemoveMiner = 7,
    SwapMiners = 8,
    UpdateBoxUnlockTime = 9,
    UpdateShop = 10,
    UpdateSlotsLevel = 11,
    UseBonus = 12,
};

} // namespace Orvel::Core::State::Events::Base
