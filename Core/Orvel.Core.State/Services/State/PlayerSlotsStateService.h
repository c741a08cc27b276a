/*
 * Advances or overwrites the location level held in a player's slots record. Both methods edit the
 * record obtained from the repository and raise no event, so the return value is how a caller
 * learns the outcome. Other services read this level to find the location's configuration.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Utils/Wrapping.h"

namespace Orvel::Core::State::Services::State {

// The player's location level.
class PlayerSlotsStateService final {
public:
    // Returns the new level.
    std::int32_t NextLevel(const std::string& playerId) {
        auto slots = _playerSlotsRepository->Get(playerId);
        // A stored level of 3 becomes 4; WrapAdd is used in place of a plain addition, whose
        // signed overflow would be undefined.
        slots->SetLevel(Utils::WrapAdd(slots->Level(), 1));
        return slots->Level();
    }

    // True when the level differed and was stored.
    bool SetLevel(const std::string& playerId, std::int32_t level) {
        auto slots = _playerSlotsRepository->Get(playerId);
        // Only equality is rejected, so the level may also go down: with 3 stored, 3 returns
        // false, while 2 is stored and returns true.
        if (slots->Level() == level) {
            return false;
        }
        slots->SetLevel(level);
        return true;
    }

    using Dependencies = Common::DI::Inject<Repository::PlayerSlotsRepository>;
    explicit PlayerSlotsStateService(std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository)
        : _playerSlotsRepository(std::move(playerSlotsRepository)) {}

private:
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
};

} // namespace Orvel::Core::State::Services::State
