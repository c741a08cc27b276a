/*
 * Handles OrvelsGameCommand, which turns two of a player's miners into one of the next level. The
 * base class checks and casts the command before the typed Process runs. The work spans the
 * player's slots, the miner records and the miner pool, so these must agree when the command is
 * done. MinerConfig supplies settings, and the dispatcher and StatsService serve to report the
 * result.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/OrvelsGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <memory>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

// The merge: the next-level miner takes the second slot and the first is emptied.
class OrvelsGameCommandProcessor final : public Base::GameCommandProcessor<OrvelsGameCommand> {
public:
    using Base::GameCommandProcessor<OrvelsGameCommand>::Process;

    using Dependencies = Common::DI::Inject<Repository::PlayerMinersRepository,
        PlayerStateServices::PlayerMinersStateService, Repository::MinerRepository,
        StateServices::MinerPoolService, Config::MinerConfig, StateServices::EventDispatcherService,
        Services::StatsService>;
    // The parameters follow the order of Dependencies; a service added to one has to be added to
    // the other at the same place.
    OrvelsGameCommandProcessor(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                               std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                               std::shared_ptr<Repository::MinerRepository> minerRepository,
                               std::shared_ptr<StateServices::MinerPoolService> minerPoolService,
                               std::shared_ptr<Config::MinerConfig> minerConfig,
                               std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                               std::shared_ptr<Services::StatsService> statsService)
        : _playerMinersRepository(std::move(playerMinersRepository)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _minerRepository(std::move(minerRepository)),
          _minerPoolService(std::move(minerPoolService)),
          _minerConfig(std::move(minerConfig)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _statsService(std::move(statsService)) {}

protected:
    // The order of the two slots matters: merging slot 2 into slot 5 leaves slot 2 empty and puts
    // the new miner in slot 5, while the reverse leaves it in slot 2.
    void Process(const OrvelsGameCommand& gameCommand) override;

private:
    // Each slot holds a miner id or nothing, as the empty test in RemoveMinerGameCommandProcessor
    // shows.
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    // Slots carry ids only, so a miner's own data has to be looked up by id.
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
    std::shared_ptr<StateServices::MinerPoolService> _minerPoolService;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<Services::StatsService> _statsService;
};

} // namespace Orvel::Core::Commands::GameCommands
