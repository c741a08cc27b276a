/*
 * Swaps the miners in two slots, announces the swap and then updates mission progress for both
 * positions.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerActionExecutor.h"

#include "Core/Orvel.Core.State/Events/SwapMinersEvent.h"

namespace Orvel::Core::PlayerActions::Actions {

bool SwapMinersPlayerActionExecutor::CanExecute(const SwapMinersPlayerAction& playerAction) {
    return _playerMinersStateValidator->CanSwap(playerAction.Player(), playerAction.Slot1(), playerAction.Slot2());
}

void SwapMinersPlayerActionExecutor::Execute(const SwapMinersPlayerAction& playerAction) {
    const std::string& player = playerAction.Player();
    _playerMinersStateService->SwapMiners(player, playerAction.Slot1(), playerAction.Slot2());
    _eventDispatcherService->Dispatch(State::Events::SwapMinersEvent(player, playerAction.Slot1(), playerAction.Slot2()));
    // The checks must follow the swap, since they read what each slot holds now. If slots 2 and 5
    // trade levels 3 and 7, slot 2 is checked with level 7.
    CheckMission(player, playerAction.Slot1());
    CheckMission(player, playerAction.Slot2());
}

void SwapMinersPlayerActionExecutor::CheckMission(const std::string& playerId, std::int32_t slot) {
    if (!_slotsService->IsPowered(playerId, slot)) {
        return;
    }
    const std::int32_t level = _slotsService->GetMinerLevel(playerId, slot);
    // Level 0 adds no progress, even in a powered slot.
    if (level != 0) {
        _statsService->IncrementMission(playerId, level, Config::MissionType::PlugIn);
    }
}

} // namespace Orvel::Core::PlayerActions::Actions
