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

#include <memory>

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
        Orvel::Core::State::Repository::PlayerMinersRepository,
        Orvel::Core::State::Services::State::PlayerMinersStateService, Orvel::Core::State::Services::MinerPoolService,
        Orvel::Core::State::Config::MinerConfig, Orvel::Core::Commands::Services::StatsService,
        Orvel::Core::State::Services::EventDispatcherService>;

    OrvelsCommandProcessor(
        std::shared_ptr<Orvel::Core::State::Repository::PlayerMinersRepository> playerMinersRepository,
        std::shared_ptr<Orvel::Core::State::Services::State::PlayerMinersStateService> playerMinersStateService,
        std::shared_ptr<Orvel::Core::State::Services::MinerPoolService> minerPoolService,
        std::shared_ptr<Orvel::Core::State::Config::MinerConfig> minerConfig,
        std::shared_ptr<Orvel::Core::Commands::Services::StatsService> statsService,
        std::shared_ptr<Orvel::Core::State::Services::EventDispatcherService> eventDispatcherService);

protected:
    void Process(const OrvelsCommand& gameCommand) override;

private:
    std::shared_ptr<Orvel::Core::State::Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Orvel::Core::State::Services::State::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<Orvel::Core::State::Services::MinerPoolService> _minerPoolService;
    std::shared_ptr<Orvel::Core::State::Config::MinerConfig> _minerConfig;
    std::shared_ptr<Orvel::Core::Commands::Services::StatsService> _statsService;
    std::shared_ptr<Orvel::Core::State::Services::EventDispatcherService> _eventDispatcherService;
};

} // namespace GameCore::Commands
