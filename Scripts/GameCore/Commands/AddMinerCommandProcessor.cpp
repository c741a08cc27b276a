#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"

#include "Core/Orvel.Core.State/Config/MissionType.h"
#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"

#include <cstdint>

namespace GameCore::Commands {

void AddMinerCommandProcessor::Process(const AddMinerCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    // Checked first: a miner taken from the pool for an unusable slot or kind would be lost, and
    // a miner of an unknown kind on the field would break every later income credit.
    PlayerStateServices::PlayerMinersStateService::CheckSlot(gameCommand.Slot());
    const std::int32_t level = _minerConfig->Get(gameCommand.MinerConfig())->Level();

    const auto miner = _spawnBoxService->SpawnBox(gameCommand.MinerConfig());
    _playerMinersStateService->SetMiner(player, miner->Id(), gameCommand.Slot());
    _eventDispatcherService->Dispatch(
        CoreEvents::AddMinerEvent(player, miner->Id(), gameCommand.Source(), gameCommand.Slot()));
    _statsService->IncrementMission(player, level, Config::MissionType::Create);
}

} // namespace GameCore::Commands
