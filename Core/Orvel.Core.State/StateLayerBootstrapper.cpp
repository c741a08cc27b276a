/*
 * Fills the dependency container for the state layer in three groups: first the configuration
 * objects taken from the game config, then the factories, pools and repositories as singletons,
 * then the services, validators and helpers. The last group is registered per consumer, with the
 * two pool services as the exceptions. The lifetime chosen for a class decides whether its fields
 * are shared, so it has to be reconsidered when a class gains state.
 */
#include "Core/Orvel.Core.State/StateLayerBootstrapper.h"

#include "Core/Orvel.Core.State/Factory/BonusFactory.h"
#include "Core/Orvel.Core.State/Factory/MinerFactory.h"
#include "Core/Orvel.Core.State/Factory/PlayerFactory.h"
#include "Core/Orvel.Core.State/Pool/BonusPool.h"
#include "Core/Orvel.Core.State/Pool/MinerPool.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/Services/RandomMinerService.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBonusesStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBoxStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerShopStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerSlotsStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerBoxStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerShopStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerSlotsStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerStateValidator.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Utils/LocationHelper.h"
#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"

namespace Orvel::Core::State {

void StateLayerBootstrapper::Bootstrap() {
    // The game config is dereferenced from the next line on, so it must not be null when Bootstrap
    // runs.
    container->RegisterInstance<Config::GameConfig>(_gameConfig);
    // Each table is also registered under its own type, so a class can depend on just the table it
    // reads: PlayerMinersStateValidator asks for LocationConfig and MinerConfig and knows nothing
    // of GameConfig.
    container->RegisterInstance<Config::LocationConfig>(_gameConfig->Locations());
    container->RegisterInstance<Config::MinerConfig>(_gameConfig->Miners());
    container->RegisterInstance<Config::MinerShopConfig>(_gameConfig->Shop());
    container->RegisterInstance<Config::BonusConfig>(_gameConfig->Bonuses());
    container->RegisterInstance<Config::UpgradesConfig>(_gameConfig->Upgrades());
    container->RegisterInstance<Config::MissionsConfig>(_gameConfig->Missions());
    container->RegisterInstance<Config::WheelConfig>(_gameConfig->Wheel());
    container->RegisterInstance<Config::IAPConfig>(_gameConfig->IAPs());
    container->RegisterInstance<Config::SubscriptionConfig>(_gameConfig->Subscription());

    container->RegisterSingleton<Factory::PlayerFactory>();
    container->RegisterSingleton<Factory::MinerFactory>();
    container->RegisterSingleton<Factory::BonusFactory>();
    container->RegisterSingleton<Pool::BonusPool>();
    container->RegisterSingleton<Pool::MinerPool>();
    // The repositories must be single instances because services and validators meet through them.
    // PlayerStateService writes money through PlayerRepository and PlayerStateValidator reads it
    // back the same way; with a repository per consumer, the validator could test a player that
    // the service never changed.
    container->RegisterSingleton<Repository::BonusRepository>();
    container->RegisterSingleton<Repository::MinerRepository>();
    container->RegisterSingleton<Repository::PlayerBonusesRepository>();
    container->RegisterSingleton<Repository::PlayerBoxRepository>();
    container->RegisterSingleton<Repository::PlayerFreeGemRepository>();
    container->RegisterSingleton<Repository::PlayerSubscriptionRepository>();
    container->RegisterSingleton<Repository::PlayerMinersRepository>();
    container->RegisterSingleton<Repository::PlayerRepository>();
    container->RegisterSingleton<Repository::PlayerShopRepository>();
    container->RegisterSingleton<Repository::PlayerSlotsRepository>();
    container->RegisterSingleton<Repository::PlayerMissionsRepository>();

    // A class can be created per consumer when the data it works on stays in the shared
    // repositories. PlayerStateService, for instance, has a repository pointer as its only field,
    // so two copies of it behave alike. A cache or counter added to such a class would be separate
    // in each consumer.
    container->Register<Services::State::PlayerBonusesStateService>();
    container->Register<Services::State::PlayerBoxStateService>();
    container->Register<Services::State::PlayerMinersStateService>();
    container->Register<Services::State::PlayerShopStateService>();
    container->Register<Services::State::PlayerSlotsStateService>();
    container->Register<Services::State::PlayerStateService>();
    container->Register<Services::Validation::PlayerBoxStateValidator>();
    container->Register<Services::Validation::PlayerMinersStateValidator>();
    // This validator needs PlayerStateValidator and RandomSlotService, which are registered
    // further down, so the order of these lines does not follow the dependencies.
    container->Register<Services::Validation::PlayerShopStateValidator>();
    container->Register<Services::Validation::PlayerSlotsStateValidator>();
    container->Register<Services::Validation::PlayerStateValidator>();
    // These two are singletons amid per-consumer classes; switching them to Register would give
    // each consumer its own pool service.
    container->RegisterSingleton<Services::MinerPoolService>();
    container->RegisterSingleton<Services::BonusPoolService>();
    container->Register<Services::RandomMinerService>();
    container->Register<Services::RandomSlotService>();
    container->Register<Services::SpawnBoxService>();
    container->Register<Utils::BonusHelper>();
    container->Register<Utils::RelocateHelper>();
    // An instance is needed for GetMinerPrice, which reads the shop repository; PriceAfter is
    // static, and PlayerShopStateValidator calls it without one.
    container->Register<Utils::MinerShopHelper>();
    container->Register<Utils::MinersBonusHelper>();
    container->Register<Utils::LocationHelper>();
}

} // namespace Orvel::Core::State
