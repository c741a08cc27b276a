/*
 * Checks whether a player may move to the next location and carries out the move. These are
 * separate calls, and the move does not repeat the check.
 */
#include "Core/Orvel.Core.Commands/Services/RelocateService.h"

#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateSlotsLevelEvent.h"
#include "Core/Orvel.Core.State/Events/RelocateEvent.h"

namespace Orvel::Core::Commands::Services {

bool RelocateService::CanRelocate(const std::string& playerId) {
    const std::int32_t level = _playerSlotsRepository->Get(playerId)->Level();
    // At the last location there is nowhere to move.
    if (!_locationConfig->HasLocation(level + 1)) {
        return false;
    }
    const auto next = _locationConfig->GetLocation(level + 1);
    return _playerStateValidator->HaveEnoughMoney(playerId, next->Price())
        && _relocateHelper->GetRelocationProgress(playerId) >= 1.0;
}

void RelocateService::Relocate(const std::string& playerId) {
    // Fetched before NextLevel advances the player, since level + 1 read afterwards would point
    // one location too far.
    const auto next = _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level() + 1);
    // The price goes in as a negative amount: a price of 500 adds -500.
    const double money = _playerStateService->AddMoney(playerId, -next->Price());
    _eventDispatcherService->Dispatch(State::Events::ChangeMoneyEvent(playerId, money));
    const std::int32_t level = _playerSlotsStateService->NextLevel(playerId);
    _eventDispatcherService->Dispatch(State::Events::UpdateSlotsLevelEvent(playerId, level));
    // The miner list gets its new size before RelocateEvent, so handlers of that event meet the
    // resized list.
    _playerMinersStateService->Resize(playerId, next->Width() * next->Height());
    _eventDispatcherService->Dispatch(
        State::Events::RelocateEvent(playerId, next->Width(), next->Height(), next->PoweredSlots()));
}

} // namespace Orvel::Core::Commands::Services
