/*
 * Fills the empty scene and quit hooks in a copy, leaving the original and the hooks already set
 * unchanged. The lambdas look up the running engine when called, not here.
 */
#include "Scripts/GameCore/Preloader/PreloaderPlatform.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/SceneManager.h"

namespace GameCore::Preloader {

PreloaderPlatform PreloaderPlatform::WithEngineDefaults() const {
    PreloaderPlatform platform = *this;
    if (!platform.LoadScene) {
        platform.LoadScene = [](const std::string& scene) { Platform::Engine::Runtime::Current().Scenes().LoadScene(scene); };
    }
    if (!platform.Quit) {
        platform.Quit = [] { Platform::Engine::Runtime::Current().RequestQuit(); };
    }
    return platform;
}

} // namespace GameCore::Preloader
