/*
 * Declares the bridge between the player's mission record and the tab that lists it. Views
 * subscribe to two streams, one for missions and one for counts, and should do so before the
 * game's start event arrives, since that is when the missions are sent. Later changes come through
 * the counts stream alone. Collecting is a request passed to the action proxy and has no result
 * here.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Config/MissionsConfig.h"
#include "Core/Orvel.Core.State/Events/AddStatsEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Data/AddMissionData.h"
#include "Scripts/GameCore/Data/AddStatsData.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace GameCore::Connectors {

// The missions tab: the missions not yet collected and the statistics at the start of play, then
// every new count; collecting goes to the backend.
class MissionsConnector final {
public:
    // Handed out as the subscription interface; the triggering is done by this class on the
    // concrete event.
    Utils::Reactive::IReactiveSubscription<Data::AddMissionData>& AddMissionEvent() { return _addMissionEvent; }
    Utils::Reactive::IReactiveSubscription<Data::AddStatsData>& AddStatsEvent() { return _addStatsEvent; }

    // Neither checks the id nor announces a removal, so the caller gets no sign of the outcome
    // from this call.
    void Collect(const std::string& id);

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Services::PlayerActionProxy,
        Config::MissionsConfig,
        Repository::PlayerMissionsRepository,
        StateServices::EventSubscriptionService>;
    MissionsConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                      std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                      std::shared_ptr<Config::MissionsConfig> missionsConfig,
                      std::shared_ptr<Repository::PlayerMissionsRepository> playerMissionsRepository,
                      std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService);
    // The subscriptions call back into this very object, so a copy would receive no events.
    MissionsConnector(const MissionsConnector&) = delete;
    MissionsConnector& operator=(const MissionsConnector&) = delete;

private:
    // Sends the uncollected missions first, then the statistics.
    void OnInitGame(const Events::InitGameEvent& gameEvent);
    void OnAddStats(const CoreEvents::AddStatsEvent& gameEvent);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Config::MissionsConfig> _missionsConfig;
    std::shared_ptr<Repository::PlayerMissionsRepository> _playerMissionsRepository;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    // The two events hold no list of missions or counts; the repository and config remain the
    // source.
    Utils::Reactive::ReactiveEvent<Data::AddMissionData> _addMissionEvent;
    Utils::Reactive::ReactiveEvent<Data::AddStatsData> _addStatsEvent;
    // Declared after the events, so the handles are destroyed before the events their handlers
    // trigger.
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
