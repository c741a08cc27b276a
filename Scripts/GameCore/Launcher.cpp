/*
 * Builds the service provider once, in the constructor, and later hands out the game loop from it.
 */
#include "Scripts/GameCore/Launcher.h"

#include "Scripts/GameCore/LocalAppInstaller.h"

#include <utility>

namespace GameCore {

Launcher::Launcher(std::shared_ptr<Common::DI::IServiceFactory> serviceFactory,
                   std::shared_ptr<Config::GameConfig> gameConfig) {
    // The installer is a local that ends with the constructor; only the provider is kept.
    LocalAppInstaller installer(std::move(serviceFactory), std::move(gameConfig));
    _serviceProvider = installer.Install();
}

std::shared_ptr<Services::GameLoop> Launcher::GameLoop() const {
    return _serviceProvider->Resolve<Services::GameLoop>();
}

} // namespace GameCore
