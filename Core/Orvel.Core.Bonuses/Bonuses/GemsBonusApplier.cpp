/*
 * Credits the player with power gems, then announces the change.
 */
#include "Core/Orvel.Core.Bonuses/Bonuses/GemsBonusApplier.h"

#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"

namespace Orvel::Core::Bonuses::Bonuses {

std::optional<std::string> GemsBonusApplier::Apply(const std::string& playerId, std::int32_t, std::int32_t power) {
    const std::int32_t gems = _playerStateService->AddGems(playerId, power);
    // Carries the figure AddGems returned rather than power, so the event can only be built after
    // the state has changed.
    _eventDispatcherService->Dispatch(State::Events::ChangeGemsEvent(playerId, gems));
    return std::nullopt;
}

} // namespace Orvel::Core::Bonuses::Bonuses
