#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services::State {

// The list of bonus ids a player holds.
class PlayerBonusesStateService final {
public:
    // Appends the id, also when it is already held.
    void AddBonus(const std::string& playerId, const std::string& bonusId) {
        _playerBonusesRepository->Get(playerId)->Bonuses().push_back(bonusId);
    }

    // Removes the first occurrence of the id; nothing when it is not held.
    void RemoveBonus(const std::string& playerId, const std::string& bonusId) {
        auto& bonuses = _playerBonusesRepository->Get(playerId)->Bonuses();
        auto found = std::find(bonuses.begin(), bonuses.end(), bonusId);
        if (found != bonuses.end()) {
            bonuses.erase(found);
        }
    }

    using Dependencies = Common::DI::Inject<Repository::PlayerBonusesRepository>;
    explicit PlayerBonusesStateService(std::shared_ptr<Repository::PlayerBonusesRepository> playerBonusesRepository)
        : _playerBonusesRepository(std::move(playerBonusesRepository)) {}

private:
    std::shared_ptr<Repository::PlayerBonusesRepository> _playerBonusesRepository;
};

} // namespace Orvel::Core::State::Services::State
