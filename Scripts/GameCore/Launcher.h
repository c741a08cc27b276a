#pragma once

#include "Core/Common.DI/IServiceFactory.h"
#include "Core/Common.DI/IServiceProvider.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Services/GameLoop.h"

#include <memory>

namespace GameCore {

// Installs the game and the shell into the factory's collection at construction and keeps the
// provider over them.
class Launcher final {
public:
    Launcher(std::shared_ptr<Common::DI::IServiceFactory> serviceFactory,
             std::shared_ptr<Config::GameConfig> gameConfig);

    // Resolved on every call; being a single instance, it is the same object each time.
    std::shared_ptr<Services::GameLoop> GameLoop() const;

private:
    std::shared_ptr<Common::DI::IServiceProvider> _serviceProvider;
};

} // namespace GameCore
