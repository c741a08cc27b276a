#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Scripts/GameCore/Commands/OrvelsCommand.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <memory>
#include <utility>

namespace GameCore::Commands {

// The merge with a given result: both slots must hold miners ("Can't merge empty miner"
// otherwise); the new miner takes the second slot, the first is emptied, a new highest level
// raises MaxLevelIncreasedEvent before OrvelsEvent, the miner counts for the creation missions and
// both old ids return to the pool. A slot outside the field throws std::out_of_range and an
// unknown configuration id the repository's message, before anything changes.
class OrvelsCommandProcessor final : public Orvel::Core::Commands::Base::GameCommandProcessor<OrvelsCommand> {
public:
    using Orvel::Core::Commands::Base::GameCommandProcessor<OrvelsCommand>::Process;

    using Dependencies = Common::DI::Inject<
        Repository::PlayerMinersRepository,
        PlayerStateServices::PlayerMinersStateService,
        StateServices::MinerPoolService,
        Config::MinerConfig,
        CommandServices::StatsService,
        StateServices::EventDispatcherService>;
    OrvelsCommandProcessor(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                           std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                           std::shared_ptr<StateServices::MinerPoolService> minerPoolService,
                           std::shared_ptr<Config::MinerConfig> minerConfig,
                           std::shared_ptr<CommandServices::StatsService> statsService,
                           std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _playerMinersRepository(std::move(playerMinersRepository)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _minerPoolService(std::move(minerPoolService)),
          _minerConfig(std::move(minerConfig)),
          _statsService(std::move(statsService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

protected:
    void Process(const OrvelsCommand& gameCommand) override;

private:
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<StateServices::MinerPoolService> _minerPoolService;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<CommandServices::StatsService> _statsService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace GameCore::Commands
