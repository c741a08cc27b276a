/*
 * Handles SpawnBoxGameCommand for one player. The base class tests and casts the incoming command,
 * and the typed Process then works with SpawnBoxService, slot choice and the player's miners.
 * MinerConfig supplies settings, while the dispatcher and StatsService are there for events and
 * statistics. As the fields are only shared services, whatever must last from one command to the
 * next has to live in those services.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommand.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

// Final, and tied by the template argument to one command class; another kind of command needs a
// processor of its own.
class SpawnBoxGameCommandProcessor final : public Base::GameCommandProcessor<SpawnBoxGameCommand> {
public:
    using Base::GameCommandProcessor<SpawnBoxGameCommand>::Process;

    using Dependencies = Common::DI::Inject<
        PlayerStateServices::PlayerMinersStateService,
        StateServices::SpawnBoxService,
        StateServices::RandomSlotService,
        StateServices::EventDispatcherService,
        Config::MinerConfig,
        Commands::Services::StatsService>;
    // Unlike BuyMinerGameCommandProcessor, which shares several of these services, this one takes
    // MinerConfig near the end; the order has to match Dependencies here, not the sibling's.
    SpawnBoxGameCommandProcessor(std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                                 std::shared_ptr<StateServices::SpawnBoxService> spawnBoxService,
                                 std::shared_ptr<StateServices::RandomSlotService> randomSlotService,
                                 std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                                 std::shared_ptr<Config::MinerConfig> minerConfig,
                                 std::shared_ptr<Commands::Services::StatsService> statsService)
        : _playerMinersStateService(std::move(playerMinersStateService)),
          _spawnBoxService(std::move(spawnBoxService)),
          _randomSlotService(std::move(randomSlotService)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _minerConfig(std::move(minerConfig)),
          _statsService(std::move(statsService)) {}

protected:
    // Gets the command by reference for the length of the call. Commands may live on the caller's
    // stack, so neither the reference nor the one returned by Player() may be kept afterwards.
    void Process(const SpawnBoxGameCommand& gameCommand) override;

private:
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<StateServices::SpawnBoxService> _spawnBoxService;
    std::shared_ptr<StateServices::RandomSlotService> _randomSlotService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<Commands::Services::StatsService> _statsService;
};

} // namespace Orvel::Core::Commands::GameCommands
