#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Scripts/GameCore/Commands/AddMinerCommand.h"

#include <memory>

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
        Orvel::Core::State::Services::SpawnBoxService, Orvel::Core::State::Services::State::PlayerMinersStateService,
        Orvel::Core::State::Services::EventDispatcherService, Orvel::Core::State::Config::MinerConfig,
        Orvel::Core::Commands::Services::StatsService>;

    AddMinerCommandProcessor(
        std::shared_ptr<Orvel::Core::State::Services::SpawnBoxService> spawnBoxService,
        std::shared_ptr<Orvel::Core::State::Services::State::PlayerMinersStateService> playerMinersStateService,
        std::shared_ptr<Orvel::Core::State::Services::EventDispatcherService> eventDispatcherService,
        std::shared_ptr<Orvel::Core::State::Config::MinerConfig> minerConfig,
        std::shared_ptr<Orvel::Core::Commands::Services::StatsService> statsService);

protected:
    void Process(const AddMinerCommand& gameCommand) override;

private:
    std::shared_ptr<Orvel::Core::State::Services::SpawnBoxService> _spawnBoxService;
    std::shared_ptr<Orvel::Core::State::Services::State::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<Orvel::Core::State::Services::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<Orvel::Core::State::Config::MinerConfig> _minerConfig;
    std::shared_ptr<Orvel::Core::Commands::Services::StatsService> _statsService;
};

} // namespace GameCore::Commands
