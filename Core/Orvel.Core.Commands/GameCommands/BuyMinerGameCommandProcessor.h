/*
 * Handles BuyMinerGameCommand for the player named in the command. The base class receives a plain
 * GameCommand, casts it and hands it to the typed Process declared here. That step has the
 * player's miners, the miner pool, slot choice, shop state, statistics and events at hand, with
 * MinerConfig for settings. The fields are all shared services, so the processor itself stores
 * nothing about a single purchase between commands.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/BuyMinerGameCommand.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerShopStateService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

// The using-declaration keeps the base's Process(const GameCommand&) visible, which the typed
// override would otherwise hide by name. A BuyMinerGameCommand passed straight to this type still
// picks the protected overload and does not compile, so call through IGameCommandProcessor.
class BuyMinerGameCommandProcessor final : public Base::GameCommandProcessor<BuyMinerGameCommand> {
public:
    using Base::GameCommandProcessor<BuyMinerGameCommand>::Process;

    using Dependencies = Common::DI::Inject<
        PlayerStateServices::PlayerMinersStateService,
        Config::MinerConfig,
        StateServices::MinerPoolService,
        StateServices::RandomSlotService,
        PlayerStateServices::PlayerShopStateService,
        StateServices::EventDispatcherService,
        Commands::Services::StatsService>;
    // Fields are initialised in the order they are declared, whatever the initialiser list says;
    // the two agree here and should stay so.
    BuyMinerGameCommandProcessor(std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                                 std::shared_ptr<Config::MinerConfig> minerConfig,
                                 std::shared_ptr<StateServices::MinerPoolService> minerPoolService,
                                 std::shared_ptr<StateServices::RandomSlotService> randomSlotService,
                                 std::shared_ptr<PlayerStateServices::PlayerShopStateService> playerShopStateService,
                                 std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                                 std::shared_ptr<Commands::Services::StatsService> statsService)
        : _playerMinersStateService(std::move(playerMinersStateService)),
          _minerConfig(std::move(minerConfig)),
          _minerPoolService(std::move(minerPoolService)),
          _randomSlotService(std::move(randomSlotService)),
          _playerShopStateService(std::move(playerShopStateService)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _statsService(std::move(statsService)) {}

protected:
    // Runs after the base's cast, so a command of another class has already thrown std::bad_cast.
    void Process(const BuyMinerGameCommand& gameCommand) override;

private:
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    // RemoveMinerGameCommandProcessor gives miners back to this kind of pool by id.
    std::shared_ptr<StateServices::MinerPoolService> _minerPoolService;
    std::shared_ptr<StateServices::RandomSlotService> _randomSlotService;
    std::shared_ptr<PlayerStateServices::PlayerShopStateService> _playerShopStateService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<Commands::Services::StatsService> _statsService;
};

} // namespace Orvel::Core::Commands::GameCommands
