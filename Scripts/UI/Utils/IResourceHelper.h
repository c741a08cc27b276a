#pragma once

#include "Core/Orvel.Core.State/Enums/MinerSource.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Configs/FlyingBonusData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace UI::Utils {

// Display data from the authored asset sets: icons of miner levels, box sources, locations,
// flying bonuses, wheel prizes and upgrades. An empty sprite leaves the image it feeds empty.
class IResourceHelper {
public:
    virtual ~IResourceHelper() = default;

    virtual Platform::UI::SpritePtr GetNormalIconByLevel(std::int32_t level) const = 0;
    virtual Platform::UI::SpritePtr GetPoweredIconByLevel(std::int32_t level) const = 0;
    virtual Platform::UI::SpritePtr GetLocationImageByLevel(std::int32_t level) const = 0;
    virtual Platform::UI::SpritePtr GetBoxIconByType(Orvel::Core::State::Enums::MinerSource source) const = 0;
    virtual Platform::UI::SpritePtr GetBonusIconByType(const std::string& id) const = 0;
    // No record for an id the flying-bonus set does not hold.
    virtual std::optional<Configs::FlyingBonusData> GetBonusDataById(const std::string& id) const = 0;
    // `reward` is the won position in the wheel table.
    virtual Platform::UI::SpritePtr GetWheelRewardIcon(std::int32_t reward) const = 0;
    virtual std::string GetWheelRewardDescription(std::int32_t reward) const = 0;
    // By position in the upgrade list, not by upgrade id.
    virtual Platform::UI::SpritePtr GetUpgradeIcon(std::int32_t index) const = 0;
};

} // namespace UI::Utils
