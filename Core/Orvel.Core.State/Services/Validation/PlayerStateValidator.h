/*
 * Compares a player's money or gems with an amount, fetching the player on each call and reserving
 * nothing, so a passed test holds only until the balance next changes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services::Validation {

class PlayerStateValidator final {
public:
    // Money >= value; a NaN value is never enough.
    bool HaveEnoughMoney(const std::string& playerId, double value) const {
        return _playerRepository->Get(playerId)->Money() >= value;
    }
    bool HaveEnoughGems(const std::string& playerId, std::int32_t value) const {
        // A balance equal to the amount is enough: 50 gems cover a price of 50 but not 51.
        return _playerRepository->Get(playerId)->Gems() >= value;
    }

    using Dependencies = Common::DI::Inject<Repository::PlayerRepository>;
    explicit PlayerStateValidator(std::shared_ptr<Repository::PlayerRepository> playerRepository)
        : _playerRepository(std::move(playerRepository)) {}

private:
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
};

} // namespace Orvel::Core::State::Services::Validation
