/*
 * Answers whether a player's box may spawn by comparing the instant passed in with the stored
 * spawn time, without reading a clock or changing anything.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services::Validation {

class PlayerBoxStateValidator final {
public:
    // Whether the box timer has run out at that instant (ticks).
    bool CanSpawnBox(const std::string& playerId, std::int64_t time) const {
        // The bound is inclusive: with a SpawnTime of 500, time 499 fails and 500 passes.
        return time >= _playerBoxRepository->Get(playerId)->SpawnTime();
    }

    using Dependencies = Common::DI::Inject<Repository::PlayerBoxRepository>;
    explicit PlayerBoxStateValidator(std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository)
        : _playerBoxRepository(std::move(playerBoxRepository)) {}

private:
    std::shared_ptr<Repository::PlayerBoxRepository> _playerBoxRepository;
};

} // namespace Orvel::Core::State::Services::Validation
