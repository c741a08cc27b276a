/*
 * Feeds two reactive events from the game's events. The start of play publishes the balances
 * stored in the repository, and later changes publish the amount they carry without reading the
 * repository again. Both paths end in the same events, so a listener can treat the first value
 * like any other.
 */
#include "Scripts/GameCore/Connectors/PlayerConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Connectors {

PlayerConnector::PlayerConnector(
    std::shared_ptr<Preloader::SessionData> sessionData,
    std::shared_ptr<Repository::PlayerRepository> playerRepository,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService)
    : _sessionData(std::move(sessionData)), _playerRepository(std::move(playerRepository)),
      _eventSubscriptionService(std::move(eventSubscriptionService)) {
    auto& events = *_eventSubscriptionService;
    _subscriptions.push_back(events.Subscribe<Events::InitGameEvent>({this, &PlayerConnector::OnInitGame}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::ChangeMoneyEvent>({this, &PlayerConnector::OnChangeMoney}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::ChangeGemsEvent>({this, &PlayerConnector::OnChangeGems}));
}

// The session token is read when the event arrives, so construction needs no token.
void PlayerConnector::OnInitGame(const Events::InitGameEvent&) {
    const auto player = _playerRepository->Get(Services::SessionToken(*_sessionData));
    _moneyUpdateEvent.Trigger(player->Money());
    _gemsUpdateEvent.Trigger(player->Gems());
}

// The carried amount is passed on as it is, to the same event as the loaded balance.
void PlayerConnector::OnChangeMoney(const CoreEvents::ChangeMoneyEvent& gameEvent) {
    _moneyUpdateEvent.Trigger(gameEvent.Money());
}

void PlayerConnector::OnChangeGems(const CoreEvents::ChangeGemsEvent& gameEvent) {
    _gemsUpdateEvent.Trigger(gameEvent.Gems());
}

} // namespace GameCore::Connectors
