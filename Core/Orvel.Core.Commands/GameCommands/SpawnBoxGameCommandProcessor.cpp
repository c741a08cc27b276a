/*
 * Spawns a miner from a box into a slot found for the player, updating the maximum level and the
 * mission count before the miner is placed and announced.
 */
#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommandProcessor.h"

#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"

#include <optional>

namespace Orvel::Core::Commands::GameCommands {

void SpawnBoxGameCommandProcessor::Process(const SpawnBoxGameCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    const std::optional<std::int32_t> slot = _randomSlotService->GetRandomSlot(player);
    // Without a slot nothing is spawned, and neither the maximum level nor the mission count
    // moves.
    if (!slot) {
        return;
    }
    State::Enums::MinerSource source = State::Enums::MinerSource::None;
    const auto miner = _spawnBoxService->SpawnBox(player, gameCommand.Random(), source);
    const std::int32_t level = _minerConfig->Get(miner->ConfigId())->Level();
    // A level event goes out only if the maximum rose, and it precedes AddMinerEvent.
    if (_playerMinersStateService->SetMaxLevelAchieved(player, level)) {
        _eventDispatcherService->Dispatch(State::Events::MaxLevelIncreasedEvent(player, level));
    }
    _statsService->IncrementMission(player, level, Config::MissionType::Create);
    // The command's source has the last word; without one, the event carries what the variable
    // holds after SpawnBox.
    if (gameCommand.Source()) {
        source = *gameCommand.Source();
    }
    _playerMinersStateService->SetMiner(player, miner->Id(), *slot);
    _eventDispatcherService->Dispatch(State::Events::AddMinerEvent(player, miner->Id(), source, *slot));
}

} // namespace Orvel::Core::Commands::GameCommands
