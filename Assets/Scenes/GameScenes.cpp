/*
 * Prepares a runtime for the launch: checks the data files, creates the persistent project object
 * and registers a builder for each scene name. Nothing is built here for the scenes themselves;
 * the builders run later, when a scene is loaded by name.
 */
#include "Assets/Scenes/GameScenes.h"

#include "Assets/Localization/LocalizationFiles.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Assets/Scenes/PreloaderScene.h"
#include "Platform/Application/Application.h"
#include "Platform/Device/DeviceId.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Localization/Localization.h"
#include "Scripts/GameCore/Preloader/Constants.h"
#include "Scripts/GameCore/Preloader/PreloaderPlatform.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/Configs/AssetSetsLoader.h"
#include "Scripts/GameCore/ProjectInstaller.h"

namespace Assets::Scenes {

void InstallGame(Platform::Engine::Runtime& runtime, const GameCore::Preloader::BackendSettings& settings,
                 const std::filesystem::path& assetsDir) {
    // Broken art is refused now, not in the middle of the launch when the gameplay scene loads.
    Configs::LoadAssetSets(assetsDir / "Data" / "AssetSets.json", assetsDir);
    // Like the asset check above, this can throw, and both come before the runtime is touched, so
    // a failure leaves it without a half-installed project.
    Localization::LoadTable();
    GameCore::Preloader::Constants::SetGooglePlayLink(settings.GooglePlayLink);

    GameCore::Preloader::RestClientSettings transport;
    transport.BaseUrl = settings.BaseUrl;
    transport.Http.CaFile = settings.CaFile;
    // Lives in the persistent scene so that it outlasts the change from the preloader to gameplay.
    auto& project = runtime.PersistentScene().CreateRoot("Project");
    runtime.InstallProject(project.AddComponent<GameCore::ProjectInstaller>(transport));

    GameCore::Preloader::PreloaderPlatform platform;
    // Looks the key up at call time in the shared table that LoadTable filled.
    platform.Localize = [](const std::string& key) {
        return Platform::Localization::LocalizationTable::Shared().Localize(key);
    };
    platform.DeviceId = [] { return Platform::Device::DeviceUniqueIdentifier(); };
    platform.OpenUrl = [](const std::string& url) { Platform::Application::OpenUrl(url); };
    // The platform is captured by value because the builder runs after this function has returned.
    runtime.Scenes().Register(PreloaderSceneName, [platform](Platform::Engine::Scene& scene) {
        BuildPreloaderScene(scene, platform.WithEngineDefaults());
    });
    // Copies the path, as the parameter is a reference that may be gone by the time gameplay
    // loads.
    runtime.Scenes().Register(GameplaySceneName, [assetsDir](Platform::Engine::Scene& scene) {
        BuildGameplayScene(scene, assetsDir);
    });
}

} // namespace Assets::Scenes
