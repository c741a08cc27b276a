/*
 * Creates a player record and, in a separate call, gives it the starting state of a level. Setup
 * stores slots level, miner list and box timer in turn, dispatching the matching event after each
 * store.
 */
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"

#include "Core/Orvel.Core.State/Events/UpdateSlotsLevelEvent.h"
#include "Core/Orvel.Core.State/Events/RelocateEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateBoxUnlockTimeEvent.h"

namespace Orvel::Core::Commands::Services {

void CreatePlayerService::CreatePlayer(const std::string& id) { _playerFactory->CreatePlayer(id); }

void CreatePlayerService::SetupPlayer(const std::string& playerId, std::int32_t level) {
    _playerSlotsStateService->SetLevel(playerId, level);
    _eventDispatcherService->Dispatch(State::Events::UpdateSlotsLevelEvent(playerId, level));
    const auto location = _locationConfig->GetLocation(level);
    // A location 4 wide and 5 high gives 20 slots, matching the width and height sent in the
    // event.
    _playerMinersStateService->Resize(playerId, location->Width() * location->Height());
    _eventDispatcherService->Dispatch(
        State::Events::RelocateEvent(playerId, location->Width(), location->Height(), location->PoweredSlots()));
    // The set-up box timer takes no BoxFilling reduction.
    const std::int64_t unlockTime = _timeService->GetTimeInFuture(static_cast<float>(location->SpawnDelay()));
    _playerBoxStateService->SetUnlockTime(playerId, unlockTime);
    _eventDispatcherService->Dispatch(State::Events::UpdateBoxUnlockTimeEvent(playerId, unlockTime));
    // No event follows, because ResetCooldown just stores a new unlock time.
    _freeGemService->ResetCooldown(playerId);
}

} // namespace Orvel::Core::Commands::Services
