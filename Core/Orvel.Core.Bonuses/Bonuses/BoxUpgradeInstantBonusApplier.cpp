#include "Core/Orvel.Core.Bonuses/Bonuses/BoxUpgradeInstantBonusApplier.h"

#include <utility>

namespace Orvel::Core::Bonuses::Bonuses {

BoxUpgradeInstantBonusApplier::BoxUpgradeInstantBonusApplier(
    std::shared_ptr<State::Repository::PlayerBoxRepository> playerBoxRepository)
    : _playerBoxRepository(std::move(playerBoxRepository)) {}

std::optional<std::string> BoxUpgradeInstantBonusApplier::Apply(const std::string& playerId, std::int32_t, std::int32_t power) {
    const auto box = _playerBoxRepository->Get(playerId);
    box->SetLevelUp(box->LevelUp() + power);
    return std::nullopt;
}

} // namespace Orvel::Core::Bonuses::Bonuses
