/*
 * Lets a player collect a mission's reward once its counter reaches the configured value. Execute
 * records the mission id in the same collected list that CanExecute searches, which is what blocks
 * a second collection.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/CollectMissionPlayerActionExecutor.h"

#include <algorithm>

namespace Orvel::Core::PlayerActions::Actions {

bool CollectMissionPlayerActionExecutor::CanExecute(const CollectMissionPlayerAction& playerAction) {
    const auto item = _missionsConfig->Get(playerAction.Id());
    const auto missions = _playerMissionsRepository->Get(playerAction.Player());
    const auto& collected = missions->Collected();
    if (std::find(collected.begin(), collected.end(), item->Id()) != collected.end()) {
        return false;
    }
    // A missing counter yields null and counts as not reached. With a value of 10, a count of 9
    // fails and 10 passes.
    const std::int32_t* count = missions->Stats().Find(item->Id());
    return count != nullptr && *count >= item->Value();
}

void CollectMissionPlayerActionExecutor::Execute(const CollectMissionPlayerAction& playerAction) {
    const auto item = _missionsConfig->Get(playerAction.Id());
    const auto missions = _playerMissionsRepository->Get(playerAction.Player());
    // Marked before the reward is added.
    missions->Collected().push_back(item->Id());
    // The reward goes to the gems whatever currency the mission names.
    _playerStateService->AddGems(playerAction.Player(), item->Reward());
}

} // namespace Orvel::Core::PlayerActions::Actions
