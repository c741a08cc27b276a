#pragma once

#include <cstdint>

#include "Platform/UI/Sprite.h"

namespace UI::Popups {

// A miner shown in a roulette cell.
struct RouletteMinerInfo {
    std::int32_t Level = 0;
    Platform::UI::SpritePtr Icon;

    bool operator==(const RouletteMinerInfo&) const = default;
};

} // namespace UI::Popups
