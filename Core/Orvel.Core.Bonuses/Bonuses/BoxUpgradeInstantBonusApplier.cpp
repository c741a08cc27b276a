/*
 * Adds power to the LevelUp value of the player's box, so 2 with a power of 3 becomes 5.
 */
#include "Core/Orvel.Core.Bonuses/Bonuses/BoxUpgradeInstantBonusApplier.h"

namespace Orvel::Core::Bonuses::Bonuses {

std::optional<std::string> BoxUpgradeInstantBonusApplier::Apply(const std::string& playerId, std::int32_t, std::int32_t power) {
    const auto box = _playerBoxRepository->Get(playerId);
    box->SetLevelUp(box->LevelUp() + power);
    return std::nullopt;
}

} // namespace Orvel::Core::Bonuses::Bonuses
