/*
 * Speeds up a player's box by an amount taken from their location and announces the resulting
 * unlock time.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerActionExecutor.h"

#include "Core/Orvel.Core.State/Events/UpdateBoxUnlockTimeEvent.h"

namespace Orvel::Core::PlayerActions::Actions {

bool SpeedUpBlueBoxPlayerActionExecutor::CanExecute(const SpeedUpBlueBoxPlayerAction&) { return true; }

void SpeedUpBlueBoxPlayerActionExecutor::Execute(const SpeedUpBlueBoxPlayerAction& playerAction) {
    const std::string& player = playerAction.Player();
    // The player's level selects the location, so the step size depends on progress.
    const auto location = _locationConfig->GetLocation(_playerSlotsRepository->Get(player)->Level());
    const std::int64_t newTime = _playerBoxStateService->SpeedUp(player, location->ClickSpeedUp());
    // Dispatched last because the event carries the time returned by SpeedUp.
    _eventDispatcherService->Dispatch(State::Events::UpdateBoxUnlockTimeEvent(player, newTime));
}

} // namespace Orvel::Core::PlayerActions::Actions
