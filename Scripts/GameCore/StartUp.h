#pragma once

#include "Platform/Container/InstallerBase.h"
#include "Platform/Engine/Behaviour.h"
#include "Scripts/GameCore/Services/GameLoop.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
class Scene;
} // namespace Platform::Engine

namespace GameCore {

// The gameplay scene's installer of the game core and the shell, and the behaviour that drives
// them: installing wraps the scene's container in the service adapter and builds the game from
// the session's configuration; waking starts play; every frame advances it.
class StartUp final : public Platform::Engine::Behaviour, public Platform::Container::InstallerBase {
public:
    // Adds the behaviour to the object and registers it among the scene's installers.
    static StartUp& AddTo(Platform::Engine::Scene& scene, Platform::Engine::GameObject& object);

    // Throws std::logic_error when the game was not installed.
    void Awake() override;
    void Update() override;

protected:
    // Resolves only the session (from the run-wide container) and what its own launcher binds.
    void InstallBindings() override;

private:
    std::shared_ptr<Services::GameLoop> _gameLoop;
};

} // namespace GameCore
