/*
 * Answers resource lookups without loading anything: pictures come back null and bonus data empty,
 * except for wheel rewards, whose sprite and text carry the reward number so that a test can tell
 * which prize it was given.
 */
#pragma once

#include "Scripts/UI/Utils/IResourceHelper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tests::Support {

// Prize pictures and texts named after their position, for the popups connector; no other pictures.
class FakeResourceHelper final : public UI::Utils::IResourceHelper {
public:
    Platform::UI::SpritePtr GetNormalIconByLevel(std::int32_t) const override { return nullptr; }
    Platform::UI::SpritePtr GetPoweredIconByLevel(std::int32_t) const override { return nullptr; }
    Platform::UI::SpritePtr GetLocationImageByLevel(std::int32_t) const override { return nullptr; }
    Platform::UI::SpritePtr GetBoxIconByType(Orvel::Core::State::Enums::MinerSource) const override { return nullptr; }
    Platform::UI::SpritePtr GetBonusIconByType(const std::string&) const override { return nullptr; }
    std::optional<Configs::FlyingBonusData> GetBonusDataById(const std::string&) const override { return std::nullopt; }
    // Makes a new sprite on every call, so compare by name and not by pointer: reward 2 gives
    // "prize-2". No number is rejected.
    Platform::UI::SpritePtr GetWheelRewardIcon(std::int32_t reward) const override {
        return std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{"prize-" + std::to_string(reward), nullptr, {}});
    }
    // Uses the same number as the picture, so "prize text 2" belongs with "prize-2".
    std::string GetWheelRewardDescription(std::int32_t reward) const override {
        return "prize text " + std::to_string(reward);
    }
    Platform::UI::SpritePtr GetUpgradeIcon(std::int32_t) const override { return nullptr; }
};

} // namespace Tests::Support
