#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"

#include "Core/Orvel.Core.State/Config/MissionType.h"
#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"

#include <cstdint>
#include <utility>

namespace GameCore::Commands {

AddMinerCommandProcessor::AddMinerCommandProcessor(
    std::shared_ptr<Orvel::Core::State::Services::SpawnBoxService> spawnBoxService,
    std::shared_ptr<Orvel::Core::State::Services::State::PlayerMinersStateService> playerMinersStateService,
    std::shared_ptr<Orvel::Core::State::Services::EventDispatcherService> eventDispatcherService,
    std::shared_ptr<Orvel::Core::State::Config::MinerConfig> minerConfig,
    std::shared_ptr<Orvel::Core::Commands::Services::StatsService> statsService)
    : _spawnBoxService(std::move(spawnBoxService)), _playerMinersStateService(std::move(playerMinersStateService)),
      _eventDispatcherService(std::move(eventDispatcherService)), _minerConfig(std::move(minerConfig)),
      _statsService(std::move(statsService)) {}

void AddMinerCommandProcessor::Process(const AddMinerCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    // Checked first: a miner taken from the pool for an unusable slot or kind would be lost, and
    // a miner of an unknown kind on the field would break every later income credit.
    Orvel::Core::State::Services::State::PlayerMinersStateService::CheckSlot(gameCommand.Slot());
    const std::int32_t level = _minerConfig->Get(gameCommand.MinerConfig())->Level();

    const auto miner = _spawnBoxService->SpawnBox(gameCommand.MinerConfig());
    _playerMinersStateService->SetMiner(player, miner->Id(), gameCommand.Slot());
    _eventDispatcherService->Dispatch(
        Orvel::Core::State::Events::AddMinerEvent(player, miner->Id(), gameCommand.Source(), gameCommand.Slot()));
    _statsService->IncrementMission(player, level, Orvel::Core::State::Config::MissionType::Create);
}

} // namespace GameCore::Commands
