#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services::State {

// Money, gems and the last income credit of a player. Raises no events: the caller does, from the
// value returned. Nothing here keeps a balance from going below zero.
class PlayerStateService final {
public:
    // Returns the new money; value may be negative.
    double AddMoney(const std::string& playerId, double value);
    // Stores value unless it equals the current money exactly (a NaN is always a change); true
    // when it stored.
    bool SetMoney(const std::string& playerId, double value);
    std::int32_t AddGems(const std::string& playerId, std::int32_t value);
    std::int32_t SpendGems(const std::string& playerId, std::int32_t value);
    bool SetGems(const std::string& playerId, std::int32_t value);
    void SetLastUpdate(const std::string& playerId, std::int64_t value);

    using Dependencies = Common::DI::Inject<Repository::PlayerRepository>;
    explicit PlayerStateService(std::shared_ptr<Repository::PlayerRepository> playerRepository)
        : _playerRepository(std::move(playerRepository)) {}

private:
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
};

} // namespace Orvel::Core::State::Services::State
