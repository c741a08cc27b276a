/*
 * Registers the shell's services on top of the game core's, in one pass over the inherited
 * container. The base bindings go in first, then the shell's services and command processors, then
 * the connectors. The kind of registration sets the lifetime: Register gives each consumer its own
 * object, while RegisterSingleton shares one among them all.
 */
#include "Scripts/GameCore/LocalAppInstaller.h"

#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"
#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"
#include "Scripts/GameCore/Commands/OrvelsCommandProcessor.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/BalanceConnector.h"
#include "Scripts/GameCore/Connectors/BonusConnector.h"
#include "Scripts/GameCore/Connectors/EmailConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/GameCore/Connectors/MinerFieldConnector.h"
#include "Scripts/GameCore/Connectors/MinerShopConnector.h"
#include "Scripts/GameCore/Connectors/MissionsConnector.h"
#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"
#include "Scripts/GameCore/Connectors/PlayerBoxConnector.h"
#include "Scripts/GameCore/Connectors/PlayerConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Connectors/PurchaseConnector.h"
#include "Scripts/GameCore/Connectors/ReferralConnector.h"
#include "Scripts/GameCore/Connectors/RelocateConnector.h"
#include "Scripts/GameCore/Connectors/UpgradesConnector.h"
#include "Scripts/GameCore/Connectors/WheelConnector.h"
#include "Scripts/GameCore/Services/FlyingBonuses.h"
#include "Scripts/GameCore/Services/GameLoop.h"
#include "Scripts/GameCore/Services/GameStateApplier.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/TimerService.h"

#include <utility>

namespace GameCore {

// Passes both pointers on to the base and registers nothing itself. A virtual call made from the
// base constructor would not reach the override below, so the bindings need a call after
// construction.
LocalAppInstaller::LocalAppInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory,
                                     std::shared_ptr<Config::GameConfig> gameConfig)
    : GameInstaller(std::move(factory), std::move(gameConfig)) {}

void LocalAppInstaller::InstallBindings() {
    using Orvel::Core::Commands::Base::IGameCommandProcessor;
    // Has to stay first: the core's command processors then precede the shell's two in the
    // collection.
    GameInstaller::InstallBindings();
    // Not a singleton, unlike its neighbours, so state kept inside one applier is not seen by
    // another consumer's.
    _container.Register<Services::GameStateApplier>();
    _container.RegisterSingleton<Services::GameLoop>();
    _container.RegisterSingleton<Services::FlyingBonuses>();
    _container.RegisterSingleton<Services::TimerService>();
    // Both processors are registered under the same interface, and the CollectionItem tag makes
    // them entries of one collection. Their order here is their order there, with
    // AddMinerCommandProcessor before OrvelsCommandProcessor.
    _container.Register<IGameCommandProcessor, Commands::AddMinerCommandProcessor>(Common::DI::CollectionItem);
    _container.Register<IGameCommandProcessor, Commands::OrvelsCommandProcessor>(Common::DI::CollectionItem);
    _container.RegisterSingleton<Services::PlayerActionProxy>();

    // Each connector is registered under its own class, so consumers ask for the concrete type. As
    // creation waits for the first resolution, the order of these lines does not decide which
    // connector is built first.
    _container.RegisterSingleton<Connectors::PlayerConnector>();
    _container.RegisterSingleton<Connectors::PlayerBoxConnector>();
    _container.RegisterSingleton<Connectors::MinerFieldConnector>();
    _container.RegisterSingleton<Connectors::RelocateConnector>();
    _container.RegisterSingleton<Connectors::BalanceConnector>();
    _container.RegisterSingleton<Connectors::FreeGemConnector>();
    _container.RegisterSingleton<Connectors::WheelConnector>();
    _container.RegisterSingleton<Connectors::OfflineIncomeConnector>();
    _container.RegisterSingleton<Connectors::UpgradesConnector>();
    _container.RegisterSingleton<Connectors::MissionsConnector>();
    _container.RegisterSingleton<Connectors::MinerShopConnector>();
    _container.RegisterSingleton<Connectors::BonusConnector>();
    _container.RegisterSingleton<Connectors::ReferralConnector>();
    _container.RegisterSingleton<Connectors::PopupsConnector>();
    _container.RegisterSingleton<Connectors::PurchaseConnector>();
    _container.RegisterSingleton<Connectors::AdsConnector>();
    _container.RegisterSingleton<Connectors::EmailConnector>();
}

} // namespace GameCore
