#pragma once

#include <cstdint>

namespace Orvel::Core::State::Enums {

// Where a miner on the field came from.
enum class MinerSource : std::int32_t {
    None = -1,
    Common = 0,
    Random = 1,
    Shop = 2,
    RandomOpened = 3,
};

} // namespace Orvel::Core::State::Enums
