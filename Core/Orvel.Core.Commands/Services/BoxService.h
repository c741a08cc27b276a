/*
 * Updates the time of a player's box, either from the player id alone or with an unlock time given
 * by the caller. It is a plain service, called directly and not through AppliesTo and Process as
 * the command processors are. It has the player's slots, the location settings, the clock and the
 * bonus helper to work from, and the box state service and the dispatcher for changes and events.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBoxStateService.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class BoxService final {
public:
    // No time is passed in, so it has to come from the services held below.
    void UpdateBoxTime(const std::string& playerId);
    // The caller sets the unlock time. It is 64 bits wide, like the clock reading in
    // CheckBonusesGameCommandProcessor, and should not be narrowed on the way.
    void UpdateBoxTime(const std::string& playerId, std::int64_t unlockTime);

    using Dependencies = Common::DI::Inject<
        Repository::PlayerSlotsRepository,
        PlayerStateServices::PlayerBoxStateService,
        Config::LocationConfig,
        Common::Utils::TimeService,
        StateUtils::BonusHelper,
        StateServices::EventDispatcherService>;
    BoxService(std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
               std::shared_ptr<PlayerStateServices::PlayerBoxStateService> playerBoxStateService,
               std::shared_ptr<Config::LocationConfig> locationConfig,
               std::shared_ptr<Common::Utils::TimeService> timeService,
               std::shared_ptr<StateUtils::BonusHelper> bonusHelper,
               std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerBoxStateService(std::move(playerBoxStateService)),
          _locationConfig(std::move(locationConfig)),
          _timeService(std::move(timeService)),
          _bonusHelper(std::move(bonusHelper)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

private:
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<PlayerStateServices::PlayerBoxStateService> _playerBoxStateService;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    // The same helper type gives CheckBonusesGameCommandProcessor the earliest end of a player's
    // bonuses.
    std::shared_ptr<StateUtils::BonusHelper> _bonusHelper;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Commands::Services
