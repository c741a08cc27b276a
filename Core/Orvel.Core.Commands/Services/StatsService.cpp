#include "Core/Orvel.Core.Commands/Services/StatsService.h"

#include "Core/Orvel.Core.State/Events/AddStatsEvent.h"

#include <utility>

namespace Orvel::Core::Commands::Services {

StatsService::StatsService(
    std::shared_ptr<State::Repository::PlayerMissionsRepository> playerMissionsRepository,
    std::shared_ptr<State::Config::MissionsConfig> missionsConfig,
    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
    : _playerMissionsRepository(std::move(playerMissionsRepository)),
      _missionsConfig(std::move(missionsConfig)),
      _eventDispatcherService(std::move(eventDispatcherService)) {}

void StatsService::IncrementMission(const std::string& playerId, std::int32_t level, State::Config::MissionType type) {
    for (const auto& mission : _missionsConfig->GetAll()) {
        if (mission->Level() == level && mission->Type() == type) {
            IncrementMission(playerId, mission->Id());
            return;
        }
    }
}

void StatsService::IncrementMission(const std::string& playerId, const std::string& id) {
    auto& stats = _playerMissionsRepository->Get(playerId)->Stats();
    std::int32_t& count = stats[id];
    count += 1;
    const std::int32_t value = count;
    _eventDispatcherService->Dispatch(State::Events::AddStatsEvent(playerId, id, value));
}

} // namespace Orvel::Core::Commands::Services
