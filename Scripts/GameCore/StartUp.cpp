/*
 * Runs the gameplay scene's game in three steps: installing builds a game loop from the session's
 * configuration, waking initialises it, and each frame updates it. The loop pointer links the
 * steps, so InstallBindings must have run before Awake.
 */
#include "Scripts/GameCore/StartUp.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Scripts/GameCore/Launcher.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/ServiceContainerAdapter.h"

#include <stdexcept>

namespace GameCore {

StartUp& StartUp::AddTo(Platform::Engine::Scene& scene, Platform::Engine::GameObject& object) {
    return scene.AddInstallerComponent<StartUp>(object);
}

void StartUp::InstallBindings() {
    auto& container = Container();
    const auto sessionData = container.Resolve<Preloader::SessionData>();
    auto adapter = std::make_shared<ServiceContainerAdapter>(container.shared_from_this());
    // The launcher is a local; this object keeps only its game loop.
    Launcher launcher(adapter, sessionData->GameConfig());
    _gameLoop = launcher.GameLoop();
}

void StartUp::Awake() {
    if (!_gameLoop) {
        throw std::logic_error("The gameplay scene's game was not installed");
    }
    _gameLoop->Init();
}

void StartUp::Update() {
    if (_gameLoop) {
        _gameLoop->Update();
    }
}

} // namespace GameCore
