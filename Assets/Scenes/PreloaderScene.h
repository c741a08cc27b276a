#pragma once

#include "Platform/Engine/Scene.h"
#include "Scripts/GameCore/Preloader/PreloaderPlatform.h"

namespace Assets::Scenes {

inline constexpr const char* PreloaderSceneName = "Preloader";

// The "Preloader" scene: the launch screen (emblem, name and progress indicator), its popup system (alert and no-internet popup, drawn on top) and the
// launch sequence, which starts when the scene wakes. Register it with the scene manager:
//     scenes.Register(PreloaderSceneName, [platform](Scene& s) { BuildPreloaderScene(s, platform); });
void BuildPreloaderScene(Platform::Engine::Scene& scene, const GameCore::Preloader::PreloaderPlatform& platform);

} // namespace Assets::Scenes
