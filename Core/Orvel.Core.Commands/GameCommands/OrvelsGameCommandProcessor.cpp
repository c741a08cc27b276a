/*
 * Merges the miners in two slots into one of the next level. The slots are checked first, and the
 * old miners return to the pool last, once the state, the event and the mission count no longer
 * need them.
 */
#include "Core/Orvel.Core.Commands/GameCommands/OrvelsGameCommandProcessor.h"

#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Events/OrvelsEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvel::Core::Commands::GameCommands {

void OrvelsGameCommandProcessor::Process(const OrvelsGameCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    const auto miners = _playerMinersRepository->Get(player);
    const auto& slots = miners->Miners();
    const auto& entry1 = slots[gameCommand.Slot1()];
    const auto& entry2 = slots[gameCommand.Slot2()];
    // Checked before the pool or the player's state is touched, so a refused merge leaves both
    // slots as they were.
    if (!entry1 || !entry2) {
        throw Common::Utils::GameException("Can't merge empty miner");
    }
    // Copies: the slots are rewritten below and the event carries the consumed ids.
    std::string id1 = *entry1;
    std::string id2 = *entry2;

    // The result is one level above the miner in the first slot, so a level 3 miner there gives
    // level 4.
    const std::int32_t level = _minerConfig->Get(_minerRepository->Get(id1)->ConfigId())->Level() + 1;
    const auto newMiner = _minerPoolService->TakeMiner(_minerConfig->GetMiner(level));

    // The answer is kept because the merge event reports it too, besides the separate event sent
    // when the maximum rises.
    const bool raised = _playerMinersStateService->SetMaxLevelAchieved(player, level);
    if (raised) {
        _eventDispatcherService->Dispatch(State::Events::MaxLevelIncreasedEvent(player, level));
    }
    _playerMinersStateService->SetMiner(player, newMiner->Id(), gameCommand.Slot2());
    _playerMinersStateService->RemoveMiner(player, gameCommand.Slot1());
    std::vector<std::string> merged;
    merged.reserve(2);
    // The first slot's id comes first. Moving leaves id1 and id2 with unspecified contents, so the
    // code below reads the ids from the event.
    merged.push_back(std::move(id1));
    merged.push_back(std::move(id2));
    const State::Events::OrvelsEvent event(player, newMiner->Id(), gameCommand.Slot2(), raised, std::move(merged));
    _eventDispatcherService->Dispatch(event);
    _statsService->IncrementMission(player, level, Config::MissionType::Create);
    _minerPoolService->ReturnMiner(event.Merged()[0]);
    _minerPoolService->ReturnMiner(event.Merged()[1]);
}

} // namespace Orvel::Core::Commands::GameCommands
