/*
 * Translates two game events into data objects for its own reactive events, and forwards a used
 * bonus in the other direction through the action proxy.
 */
#include "Scripts/GameCore/Connectors/BonusConnector.h"

#include <utility>

namespace GameCore::Connectors {

using StateData::BoostType;

BonusConnector::BonusConnector(
    std::shared_ptr<StateUtils::MinersBonusHelper> minersBonusHelper,
    std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService)
    : _minersBonusHelper(std::move(minersBonusHelper)), _playerActionProxy(std::move(playerActionProxy)),
      _eventSubscriptionService(std::move(eventSubscriptionService)) {
    auto& events = *_eventSubscriptionService;
    _subscriptions.push_back(events.Subscribe<Events::AddBonusEvent>({this, &BonusConnector::OnAddBonus}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::UseBonusEvent>({this, &BonusConnector::OnUseBonus}));
}

// Triggers nothing itself: _useBonusEvent is raised only when a UseBonusEvent arrives from the
// game.
void BonusConnector::UseBonus(const std::string& id) { _playerActionProxy->UseBonus(id); }

void BonusConnector::OnAddBonus(const Events::AddBonusEvent& gameEvent) {
    _addBonusEvent.Trigger(Data::AddBonusData(gameEvent.Id()));
}

void BonusConnector::OnUseBonus(const CoreEvents::UseBonusEvent& gameEvent) {
    // The amount is worked out while the event is handled, for the player named in it. For other
    // boost types the helper is not asked and the value is 0.0, so listeners must look at the
    // boost type before reading it as money.
    const double value =
        gameEvent.BoostType() == BoostType::Money ? _minersBonusHelper->GetMinersBonus(gameEvent.Player()) : 0.0;
    _useBonusEvent.Trigger(Data::UseBonusData(gameEvent.BoostType(), value));
}

} // namespace GameCore::Connectors
