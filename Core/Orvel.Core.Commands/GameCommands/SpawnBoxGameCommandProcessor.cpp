#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommandProcessor.h"

#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"

#include <optional>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

SpawnBoxGameCommandProcessor::SpawnBoxGameCommandProcessor(
    std::shared_ptr<State::Services::State::PlayerMinersStateService> playerMinersStateService,
    std::shared_ptr<State::Services::SpawnBoxService> spawnBoxService,
    std::shared_ptr<State::Services::RandomSlotService> randomSlotService,
    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService,
    std::shared_ptr<State::Config::MinerConfig> minerConfig,
    std::shared_ptr<Commands::Services::StatsService> statsService)
    : _playerMinersStateService(std::move(playerMinersStateService)),
      _spawnBoxService(std::move(spawnBoxService)),
      _randomSlotService(std::move(randomSlotService)),
      _eventDispatcherService(std::move(eventDispatcherService)),
      _minerConfig(std::move(minerConfig)),
      _statsService(std::move(statsService)) {}

void SpawnBoxGameCommandProcessor::Process(const SpawnBoxGameCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    const std::optional<std::int32_t> slot = _randomSlotService->GetRandomSlot(player);
    if (!slot) {
        return;
    }
    State::Enums::MinerSource source = State::Enums::MinerSource::None;
    const auto miner = _spawnBoxService->SpawnBox(player, gameCommand.Random(), source);
    const std::int32_t level = _minerConfig->Get(miner->ConfigId())->Level();
    if (_playerMinersStateService->SetMaxLevelAchieved(player, level)) {
        _eventDispatcherService->Dispatch(State::Events::MaxLevelIncreasedEvent(player, level));
    }
    _statsService->IncrementMission(player, level, State::Config::MissionType::Create);
    if (gameCommand.Source()) {
        source = *gameCommand.Source();
    }
    _playerMinersStateService->SetMiner(player, miner->Id(), *slot);
    _eventDispatcherService->Dispatch(State::Events::AddMinerEvent(player, miner->Id(), source, *slot));
}

} // namespace Orvel::Core::Commands::GameCommands
