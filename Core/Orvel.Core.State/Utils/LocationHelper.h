/*
 * Finds a player's location by taking the level from the player's slots record and looking it up
 * in the location table.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Utils {

class LocationHelper final {
public:
    // The player's current location.
    std::shared_ptr<Config::LocationConfigItem> GetLocation(const std::string& playerId) const {
        // PlayerMinersStateValidator and RelocateHelper do this same lookup themselves, so a
        // change to how a level maps to a location has to be made there too.
        return _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level());
    }

    using Dependencies = Common::DI::Inject<Repository::PlayerSlotsRepository, Config::LocationConfig>;
    LocationHelper(std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                   std::shared_ptr<Config::LocationConfig> locationConfig)
        : _playerSlotsRepository(std::move(playerSlotsRepository)), _locationConfig(std::move(locationConfig)) {}

private:
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
};

} // namespace Orvel::Core::State::Utils
