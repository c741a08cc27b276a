#pragma once

#include "Platform/UI/Sprite.h"

#include <string>
#include <utility>

namespace GameCore::Data {

// The icon and text of a won wheel prize.
class WheelRewardData final {
public:
    WheelRewardData(Platform::UI::SpritePtr icon, std::string description)
        : _icon(std::move(icon)), _description(std::move(description)) {}

    const Platform::UI::SpritePtr& Icon() const { return _icon; }
    const std::string& Description() const { return _description; }

private:
    Platform::UI::SpritePtr _icon;
    std::string _description;
};

} // namespace GameCore::Data
