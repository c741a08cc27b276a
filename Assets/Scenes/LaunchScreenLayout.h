#pragma once

#include "Platform/Engine/Scene.h"

namespace Assets::Scenes {

// The launch screen under the preloader's popups: a backdrop, the game's emblem and name, and the
// progress indicator that sweeps while the launch sequence runs.
void BuildLaunchScreen(Platform::Engine::Scene& scene);

} // namespace Assets::Scenes
