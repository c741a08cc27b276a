#pragma once

#include "Core/Common.DI/Installer.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"

#include <memory>
#include <vector>

namespace Orvel::Core::Launcher {

// The game core's installer: the six layer bootstrappers in their fixed order, then the core's
// random source and clock. The shell derives its own installer from this one.
class GameInstaller : public Common::DI::Installer {
public:
    GameInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory, std::shared_ptr<State::Config::GameConfig> gameConfig);

protected:
    // Fresh bootstrappers on every call: state, events, commands, bonuses, player actions, top level.
    std::vector<std::unique_ptr<Common::DI::IBootstrapper>> GetDependencies() override;
    // A default-seeded RandomExecutor as an instance, then TimeService as a single service.
    void InstallBindings() override;

    std::shared_ptr<State::Config::GameConfig> _gameConfig;
};

} // namespace Orvel::Core::Launcher
