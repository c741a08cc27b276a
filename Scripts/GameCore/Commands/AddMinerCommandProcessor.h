#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Scripts/GameCore/Commands/AddMinerCommand.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <memory>
#include <utility>

namespace GameCore::Commands {

// Puts a new miner of the command's kind on its slot (a previous occupant is overwritten, not
// pooled), raises AddMinerEvent with the command's source and slot, and counts the miner for the
// creation missions. The highest level reached is left alone. The slot and the kind come from
// the backend: a slot outside the field (std::out_of_range) or an unknown kind (the repository's
// message) fails before anything changes.
class AddMinerCommandProcessor final : public Orvel::Core::Commands::Base::GameCommandProcessor<AddMinerCommand> {
public:
    using Orvel::Core::Commands::Base::GameCommandProcessor<AddMinerCommand>::Process;

    using Dependencies = Common::DI::Inject<
        StateServices::SpawnBoxService,
        PlayerStateServices::PlayerMinersStateService,
        StateServices::EventDispatcherService,
        Config::MinerConfig,
        CommandServices::StatsService>;
    AddMinerCommandProcessor(std::shared_ptr<StateServices::SpawnBoxService> spawnBoxService,
                             std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                             std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                             std::shared_ptr<Config::MinerConfig> minerConfig,
                             std::shared_ptr<CommandServices::StatsService> statsService)
        : _spawnBoxService(std::move(spawnBoxService)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _minerConfig(std::move(minerConfig)),
          _statsService(std::move(statsService)) {}

protected:
    void Process(const AddMinerCommand& gameCommand) override;

private:
    std::shared_ptr<StateServices::SpawnBoxService> _spawnBoxService;
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<CommandServices::StatsService> _statsService;
};

} // namespace GameCore::Commands
