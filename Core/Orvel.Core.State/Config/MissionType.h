#pragma once

#include <cstdint>

namespace Orvel::Core::State::Config {

// What a mission counts: miners of its level that appeared (bought, from a box or merged), or
// that a swap left on a powered slot.
enum class MissionType : std::int32_t {
    Create = 0,
    PlugIn = 1,
};

} // namespace Orvel::Core::State::Config
