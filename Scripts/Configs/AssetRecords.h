#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Enums/MinerSource.h"
#include "Platform/UI/Sprite.h"

namespace Configs {

// The icons of the miner of one level: the normal one and the one shown on a powered slot.
struct MiningDeviceData {
    std::int32_t Level = 0;
    Platform::UI::SpritePtr Sprite;
    Platform::UI::SpritePtr SpriteWithOutline;
};

// The box that covers a newly placed, still locked miner of one source.
struct MiningDeviceBoxSprite {
    Orvel::Core::State::Enums::MinerSource Type = Orvel::Core::State::Enums::MinerSource::Common;
    Platform::UI::SpritePtr Sprite;
};

// The picture of the location of one level (not the configuration's location record).
struct LocationData {
    std::int32_t Level = 0;
    Platform::UI::SpritePtr Sprite;
};

// The icon of one upgrade.
struct UpgradeOffer {
    Platform::UI::SpritePtr Sprite;
};

// One prize of the wheel: its 0-based position in the wheel table, its icon and its text, shown
// as it stands.
struct WheelReward {
    std::int32_t Id = 0;
    Platform::UI::SpritePtr Sprite;
    std::string Description;
};

} // namespace Configs
