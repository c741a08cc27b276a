/*
 * Assembles the game core for the dependency container: it lists the layer bootstrappers and
 * registers the services that belong to no layer. The game config enters through the constructor
 * and is handed on to the state layer.
 */
#include "Core/Orvel.Core.Launcher/GameInstaller.h"

#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Bonuses/BonusesLayerBootstrapper.h"
#include "Core/Orvel.Core.Commands/CommandsLayerBootstrapper.h"
#include "Core/Orvel.Core.PlayerActions/PlayerActionsLayerBootstrapper.h"
#include "Core/Orvel.Core.State/EventsLayerBootstrapper.h"
#include "Core/Orvel.Core.State/StateLayerBootstrapper.h"
#include "Core/Orvel.Core.TopLevel/TopLevelLayerBootstrapper.h"

#include <utility>

namespace Orvel::Core::Launcher {

GameInstaller::GameInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory,
    std::shared_ptr<State::Config::GameConfig> gameConfig)
    : Installer(std::move(factory)), _gameConfig(std::move(gameConfig)) {}

std::vector<std::unique_ptr<Common::DI::IBootstrapper>> GameInstaller::GetDependencies() {
    // Filled by push_back because unique_ptr cannot be copied out of an initializer list.
    // Ownership passes to the caller.
    std::vector<std::unique_ptr<Common::DI::IBootstrapper>> bootstrappers;
    bootstrappers.push_back(std::make_unique<State::StateLayerBootstrapper>(_gameConfig));
    bootstrappers.push_back(std::make_unique<State::EventsLayerBootstrapper>());
    bootstrappers.push_back(std::make_unique<Commands::CommandsLayerBootstrapper>());
    // The leading :: is needed: inside Orvel::Core, a plain Core would be found as Orvel::Core and
    // not as the global namespace.
    bootstrappers.push_back(std::make_unique<::Core::Orvel::Core::Bonuses::BonusesLayerBootstrapper>());
    bootstrappers.push_back(std::make_unique<PlayerActions::PlayerActionsLayerBootstrapper>());
    bootstrappers.push_back(std::make_unique<TopLevel::TopLevelLayerBootstrapper>());
    return bootstrappers;
}

void GameInstaller::InstallBindings() {
    // The random source is built here and handed over finished, while TimeService is registered by
    // type alone.
    _container.RegisterInstance<Common::Utils::RandomExecutor>(std::make_shared<Common::Utils::RandomExecutor>(), false);
    _container.RegisterSingleton<Common::Utils::TimeService>();
}

} // namespace Orvel::Core::Launcher
