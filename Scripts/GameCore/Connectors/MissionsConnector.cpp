/*
 * Fills the missions list at the start of play and forwards statistics as they change. Uncollected
 * missions come from the config, their counts from the player's record; the two travel as separate
 * events, and this class does not match them or judge completion.
 */
#include "Scripts/GameCore/Connectors/MissionsConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <algorithm>
#include <utility>

namespace GameCore::Connectors {

MissionsConnector::MissionsConnector(
    std::shared_ptr<Preloader::SessionData> sessionData, std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<Config::MissionsConfig> missionsConfig,
    std::shared_ptr<Repository::PlayerMissionsRepository> playerMissionsRepository,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService)
    : _sessionData(std::move(sessionData)), _playerActionProxy(std::move(playerActionProxy)),
      _missionsConfig(std::move(missionsConfig)), _playerMissionsRepository(std::move(playerMissionsRepository)),
      _eventSubscriptionService(std::move(eventSubscriptionService)) {
    // Both handlers are bound to this object, which holds their handles.
    auto& events = *_eventSubscriptionService;
    _subscriptions.push_back(events.Subscribe<Events::InitGameEvent>({this, &MissionsConnector::OnInitGame}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::AddStatsEvent>({this, &MissionsConnector::OnAddStats}));
}

void MissionsConnector::Collect(const std::string& id) { _playerActionProxy->CollectMission(id); }

void MissionsConnector::OnInitGame(const Events::InitGameEvent&) {
    const auto missions = _playerMissionsRepository->Get(Services::SessionToken(*_sessionData));
    const auto& collected = missions->Collected();
    for (const auto& item : _missionsConfig->GetAll()) {
        // A linear search per mission, run only at the start of play.
        if (std::find(collected.begin(), collected.end(), item->Id()) != collected.end()) {
            continue;
        }
        _addMissionEvent.Trigger(Data::AddMissionData(item->Id(), item->Type(), item->Level(), item->Value(),
                                                      item->Reward(), item->Currency()));
    }
    // A copy, so that a subscriber that changes the statistics cannot break the enumeration.
    std::vector<Data::AddStatsData> stats;
    for (const auto& [id, value] : missions->Stats()) {
        stats.emplace_back(id, value);
    }
    // Sent after the missions, so that a count finds its mission already listed. Nothing remembers
    // what was sent: another InitGameEvent sends the full set again.
    for (const auto& entry : stats) {
        _addStatsEvent.Trigger(entry);
    }
}

void MissionsConnector::OnAddStats(const CoreEvents::AddStatsEvent& gameEvent) {
    // Passes the event's value on as it is, without adding it to an earlier one.
    _addStatsEvent.Trigger(Data::AddStatsData(gameEvent.Id(), gameEvent.Value()));
}

} // namespace GameCore::Connectors
