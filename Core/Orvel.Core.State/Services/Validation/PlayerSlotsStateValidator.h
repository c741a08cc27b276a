#pragma once

#include <memory>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services::Validation {

// Registered like the other validators; it has no tests of its own yet.
class PlayerSlotsStateValidator final {
public:
    using Dependencies = Common::DI::Inject<Repository::PlayerSlotsRepository>;
    explicit PlayerSlotsStateValidator(std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository)
        : _playerSlotsRepository(std::move(playerSlotsRepository)) {}

private:
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
};

} // namespace Orvel::Core::State::Services::Validation
