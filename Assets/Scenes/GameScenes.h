#pragma once

#include <filesystem>

#include "Platform/Engine/Runtime.h"
#include "Scripts/GameCore/Preloader/BackendSettings.h"

namespace Assets::Scenes {

// Brings the game up on a runtime as the application does: the localization table, the
// run-wide object with its installer (which loads "Preloader" when it starts), and the two scenes
// registered by name. The first frame starts the launch. Throws std::runtime_error naming the file
// when the asset sets cannot be read or use a texture file they may not (Scripts/Configs/AssetSetsLoader.h).
void InstallGame(Platform::Engine::Runtime& runtime, const GameCore::Preloader::BackendSettings& settings,
                 const std::filesystem::path& assetsDir);

} // namespace Assets::Scenes
