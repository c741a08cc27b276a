/*
 * Carries out a merge in two phases. It first reads both slots and the level of the result, where
 * bad input throws, and then changes the pool, the player's state and the statistics, dispatching
 * events along the way. With a on slot 3, b on slot 5 and c as the result, slot 5 ends up holding
 * c, slot 3 is empty, and a and b go back to the pool.
 */
#include "Scripts/GameCore/Commands/OrvelsCommandProcessor.h"

#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.State/Config/MissionType.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Events/OrvelsEvent.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GameCore::Commands {

using PlayerStateServices::PlayerMinersStateService;

void OrvelsCommandProcessor::Process(const OrvelsCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    const auto& slots = _playerMinersRepository->Get(player)->Miners();
    const auto& entry1 = slots[gameCommand.Slot1()];
    const auto& entry2 = slots[gameCommand.Slot2()];
    if (!entry1 || !entry2) {
        throw Common::Utils::GameException("Can't merge empty miner");
    }
    // Copies: the slots are rewritten below and the event carries the merged ids.
    std::vector<std::string> merged{*entry1, *entry2};
    // Looked up before TakeMiner, the first call that changes anything, so a failed lookup leaves
    // no miner taken from the pool.
    const std::int32_t level = _minerConfig->Get(gameCommand.MinerConfig())->Level();

    const auto newMiner = _minerPoolService->TakeMiner(gameCommand.MinerConfig(), gameCommand.Miner());
    // The result is used twice: it decides whether MaxLevelIncreasedEvent is sent and is also
    // carried by OrvelsEvent.
    const bool raised = _playerMinersStateService->SetMaxLevelAchieved(player, level);
    if (raised) {
        _eventDispatcherService->Dispatch(CoreEvents::MaxLevelIncreasedEvent(player, level));
    }
    _playerMinersStateService->SetMiner(player, newMiner->Id(), gameCommand.Slot2());
    _playerMinersStateService->RemoveMiner(player, gameCommand.Slot1());
    const CoreEvents::OrvelsEvent event(player, newMiner->Id(), gameCommand.Slot2(), raised,
                                                        std::move(merged));
    _eventDispatcherService->Dispatch(event);
    _statsService->IncrementMission(player, level, Config::MissionType::Create);
    // Read from the event because merged was moved into it.
    _minerPoolService->ReturnMiner(event.Merged()[0]);
    _minerPoolService->ReturnMiner(event.Merged()[1]);
}

} // namespace GameCore::Commands
