#pragma once

#include "Platform/UI/Sprite.h"

#include <cstdint>
#include <string>

namespace Configs {

// One flying bonus as authored with the art: its icon, how many crossings of the screen it makes
// before it is removed, and the seconds each crossing takes.
struct FlyingBonusData {
    std::string Id;
    Platform::UI::SpritePtr Sprite;
    std::int32_t NumOfBouncesToDestroy = 0;
    float TimeToFLyBetweenSides = 0;
};

} // namespace Configs
