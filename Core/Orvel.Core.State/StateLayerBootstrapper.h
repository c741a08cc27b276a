#pragma once

#include <memory>

#include "Core/Common.DI/Bootstrapper.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"

namespace Orvel::Core::State {

// Registers the configuration with its tables (given objects), the repositories, pools, pool
// services and factories (one shared instance each), and the state services, validators, helpers
// and box and placement services (new for every consumer). RandomExecutor and TimeService come
// from the core installer.
class StateLayerBootstrapper final : public Common::DI::Bootstrapper {
public:
    explicit StateLayerBootstrapper(std::shared_ptr<Config::GameConfig> gameConfig)
        : _gameConfig(std::move(gameConfig)) {}

    using Common::DI::Bootstrapper::Bootstrap;

protected:
    void Bootstrap() override;

private:
    std::shared_ptr<Config::GameConfig> _gameConfig;
};

} // namespace Orvel::Core::State
