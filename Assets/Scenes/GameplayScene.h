#pragma once

#include <filesystem>

#include "Platform/Engine/Scene.h"

namespace Assets::Scenes {

inline constexpr const char* GameplaySceneName = "Gameplay";

// The "Gameplay" scene: under "Canvas" the main screen ("Main": the merge field "MergePanel" and
// the miner shop strip "MinerShop"), the four tab screens ("Shop", "Upgrades", "Missions",
// "Referral"), "TopPanel", "BottomPanel" with its tab buttons named after their tabs, the flight
// and effect layers, "Overlay" (the flying bonuses' layer "FlyingBonuses" and the idle hint), the
// drag layer and the popups ("Popups", each popup named after its class); then the store, ads and
// analytics behaviours, the scene's bindings (AppInstaller) and the game itself (StartUp), whose
// waking starts play once every screen holds its connectors. `assetsDir` holds Data/.
void BuildGameplayScene(Platform::Engine::Scene& scene, const std::filesystem::path& assetsDir);

} // namespace Assets::Scenes
