/*
 * Sets when a player's box unlocks, either from the location's delay or at a given time, and
 * announces it.
 */
#include "Core/Orvel.Core.Commands/Services/BoxService.h"

#include "Core/Orvel.Core.State/Events/UpdateBoxUnlockTimeEvent.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::Commands::Services {

void BoxService::UpdateBoxTime(const std::string& playerId) {
    const auto level = _playerSlotsRepository->Get(playerId)->Level();
    // A bonus shortens the wait in whole seconds: a delay of 30 with a power of 5 unlocks 25
    // seconds from now.
    const std::int32_t seconds = _locationConfig->GetLocation(level)->SpawnDelay()
        - _bonusHelper->GetBonusPower(playerId, State::Data::BoostType::BoxFilling);
    UpdateBoxTime(playerId, _timeService->GetTimeInFuture(static_cast<float>(seconds)));
}

void BoxService::UpdateBoxTime(const std::string& playerId, std::int64_t unlockTime) {
    // Stored before the event, so a listener reading the state finds the new time.
    _playerBoxStateService->SetUnlockTime(playerId, unlockTime);
    _eventDispatcherService->Dispatch(State::Events::UpdateBoxUnlockTimeEvent(playerId, unlockTime));
}

} // namespace Orvel::Core::Commands::Services
