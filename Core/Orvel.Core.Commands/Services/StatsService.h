/*
 * Declares the counting of mission progress for a player, with one overload that picks by level
 * and mission type and one that picks by id. Progress is not held in this class, whose fields are
 * only shared pointers to the missions repository, the missions config and the event dispatcher.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/MissionType.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Config/MissionsConfig.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class StatsService final {
public:
    // Neither overload returns the new count. They differ in the number of arguments, so a call is
    // never ambiguous between them.
    void IncrementMission(const std::string& playerId, std::int32_t level, Config::MissionType type);
    // Both arguments are strings, so swapping them still compiles; the player's id goes first.
    void IncrementMission(const std::string& playerId, const std::string& id);

    using Dependencies = Common::DI::Inject<
        Repository::PlayerMissionsRepository,
        Config::MissionsConfig,
        StateServices::EventDispatcherService>;
    StatsService(std::shared_ptr<Repository::PlayerMissionsRepository> playerMissionsRepository,
                 std::shared_ptr<Config::MissionsConfig> missionsConfig,
                 std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _playerMissionsRepository(std::move(playerMissionsRepository)),
          _missionsConfig(std::move(missionsConfig)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

private:
    std::shared_ptr<Repository::PlayerMissionsRepository> _playerMissionsRepository;
    std::shared_ptr<Config::MissionsConfig> _missionsConfig;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Commands::Services
