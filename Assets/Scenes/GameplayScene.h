#pragma once

#include <filesystem>

#include "Platform/Engine/Scene.h"

namespace Assets::Scenes {

inline constexpr const char* GameplaySceneName = "Gameplay";

// The "Gameplay" scene as far as its screens exist: the bindings of the authored asset sets, the
// resource lookup, the view registry and the drag layer; then the game core and the shell
// (StartUp); then the merge field with its drag layer above it. `assetsDir` holds Data/.
void BuildGameplayScene(Platform::Engine::Scene& scene, const std::filesystem::path& assetsDir);

} // namespace Assets::Scenes
