#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Utils {

class RelocateHelper final {
public:
    // Whether a location follows the player's current one.
    bool HasNextLocation(const std::string& playerId) const;

    // How close the player is to moving on, from 0 to 1 (a move needs at least 1): the level part
    // (single precision) times the money part, each clamped to 0..1; a NaN part passes through and
    // never reaches 1. At the last location, where there is nowhere to move, it is 0.
    double GetRelocationProgress(const std::string& playerId) const;

    using Dependencies = Common::DI::Inject<Repository::PlayerRepository, Repository::PlayerSlotsRepository,
                                            Repository::PlayerMinersRepository, Config::LocationConfig>;
    RelocateHelper(std::shared_ptr<Repository::PlayerRepository> playerRepository,
                   std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                   std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                   std::shared_ptr<Config::LocationConfig> locationConfig)
        : _playerRepository(std::move(playerRepository)), _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerMinersRepository(std::move(playerMinersRepository)), _locationConfig(std::move(locationConfig)) {}

private:
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
};

} // namespace Orvel::Core::State::Utils
