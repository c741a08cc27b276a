#include "Assets/Scenes/PreloaderScene.h"

#include "Assets/Scenes/LaunchScreenLayout.h"
#include "Assets/Scenes/Popups/PreloaderPopupsLayout.h"
#include "Scripts/GameCore/Preloader/Preloader.h"

namespace Assets::Scenes {

void BuildPreloaderScene(Platform::Engine::Scene& scene, const GameCore::Preloader::PreloaderPlatform& platform) {
    BuildLaunchScreen(scene);
    // The presenter comes before the sequence, so it has subscribed to the alerts when it starts.
    Popups::BuildPreloaderPopupSystem(scene);
    scene.CreateRoot("Preloader").AddComponent<GameCore::Preloader::Preloader>(platform.WithEngineDefaults());
}

} // namespace Assets::Scenes
