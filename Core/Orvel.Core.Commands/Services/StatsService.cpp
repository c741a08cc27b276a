/*
 * Counts mission progress per player and announces each new count, finding the mission by id or by
 * level and type.
 */
#include "Core/Orvel.Core.Commands/Services/StatsService.h"

#include "Core/Orvel.Core.State/Events/AddStatsEvent.h"

namespace Orvel::Core::Commands::Services {

void StatsService::IncrementMission(const std::string& playerId, std::int32_t level, Config::MissionType type) {
    for (const auto& mission : _missionsConfig->GetAll()) {
        if (mission->Level() == level && mission->Type() == type) {
            IncrementMission(playerId, mission->Id());
            // Stops at the first match, so one call raises at most one mission even if several
            // share level and type.
            return;
        }
    }
}

void StatsService::IncrementMission(const std::string& playerId, const std::string& id) {
    auto& stats = _playerMissionsRepository->Get(playerId)->Stats();
    std::int32_t& count = stats[id];
    count += 1;
    // Copied before Dispatch, so the event carries the count reached by this increment.
    const std::int32_t value = count;
    _eventDispatcherService->Dispatch(State::Events::AddStatsEvent(playerId, id, value));
}

} // namespace Orvel::Core::Commands::Services
