#pragma once

#include "Platform/Engine/Vector.h"

// Where the gameplay scene's areas sit, in pixels of the 1080 x 1920 reference screen (the origin
// at its centre), as the scene editor lays them out: the counters at the top, the tab bar at the
// bottom with the social block or trash can above it, the miner shop strip above that, and the
// field centred in the rest; the four tab screens fill the space between the two panels.
namespace Assets::Scenes::GameplayLayout {

struct Area {
    Platform::Engine::Vec2 centre;
    Platform::Engine::Vec2 size;
};

inline constexpr Area TopPanel{{0.0f, 860.0f}, {1080.0f, 200.0f}};
inline constexpr Area BottomPanel{{0.0f, -860.0f}, {1080.0f, 200.0f}};
inline constexpr Area MinerShopStrip{{0.0f, -540.0f}, {1080.0f, 240.0f}};
inline constexpr Area Field{{0.0f, 150.0f}, {1000.0f, 1100.0f}};
inline constexpr Area TabScreen{{0.0f, 0.0f}, {1080.0f, 1500.0f}};

// The world heights (origin at the lower left) between which the flying bonuses cross: the
// field's band, clear of the top panel and the miner shop strip by half an icon.
inline constexpr float FlyingBonusMinY = 640.0f;
inline constexpr float FlyingBonusMaxY = 1620.0f;

inline constexpr const char* TermsOfUseUrl = "https://www.example.com/orvel/terms";
inline constexpr const char* PrivacyPolicyUrl = "https://www.example.com/orvel/privacy";

} // namespace Assets::Scenes::GameplayLayout
