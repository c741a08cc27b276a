#pragma once

#include <cstdint>

namespace UI::Tabs {

// The five screens of the gameplay scene, one per tab.
enum class Tab : std::int32_t {
    Game = 0,
    Shop = 1,
    Upgrades = 2,
    Missions = 3,
    Referral = 4,
};

} // namespace UI::Tabs
