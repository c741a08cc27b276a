#pragma once

#include "Core/Orvel.Core.Launcher/GameInstaller.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <memory>

namespace GameCore {

// The game core's installer extended with the application shell: after the core's layers, its
// random source and clock, the state applier (per consumer), the game loop, flying bonuses and
// frame clock (single), the shell's two command processors (after the core's six) and the action
// proxy, then the connectors (single, created on first resolution).
class LocalAppInstaller final : public Orvel::Core::Launcher::GameInstaller {
public:
    LocalAppInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory,
                      std::shared_ptr<Config::GameConfig> gameConfig);

protected:
    void InstallBindings() override;
};

} // namespace GameCore
