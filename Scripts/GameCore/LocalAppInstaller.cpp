#include "Scripts/GameCore/LocalAppInstaller.h"

#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"
#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"
#include "Scripts/GameCore/Commands/OrvelsCommandProcessor.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/EmailConnector.h"
#include "Scripts/GameCore/Services/FlyingBonuses.h"
#include "Scripts/GameCore/Services/GameLoop.h"
#include "Scripts/GameCore/Services/GameStateApplier.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/TimerService.h"

#include <utility>

namespace GameCore {

LocalAppInstaller::LocalAppInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory,
                                     std::shared_ptr<Orvel::Core::State::Config::GameConfig> gameConfig)
    : GameInstaller(std::move(factory), std::move(gameConfig)) {}

void LocalAppInstaller::InstallBindings() {
    using Orvel::Core::Commands::Base::IGameCommandProcessor;
    GameInstaller::InstallBindings();
    _container.Register<Services::GameStateApplier>();
    _container.RegisterSingleton<Services::GameLoop>();
    _container.RegisterSingleton<Services::FlyingBonuses>();
    _container.RegisterSingleton<Services::TimerService>();
    _container.Register<IGameCommandProcessor, Commands::AddMinerCommandProcessor>(true);
    _container.Register<IGameCommandProcessor, Commands::OrvelsCommandProcessor>(true);
    _container.RegisterSingleton<Services::PlayerActionProxy>();

    _container.RegisterSingleton<Connectors::AdsConnector>();
    _container.RegisterSingleton<Connectors::EmailConnector>();
}

} // namespace GameCore
