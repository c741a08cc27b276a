/*
 * Sits between the game's event subscriptions and whatever shows the bonuses. Incoming game events
 * reach the two private handlers, which repack them and trigger the matching reactive event, while
 * UseBonus goes the opposite way through the action proxy. No return value joins the two
 * directions, so a caller of UseBonus learns of the effect by listening to the use event.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Events/UseBonusEvent.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Data/AddBonusData.h"
#include "Scripts/GameCore/Data/UseBonusData.h"
#include "Scripts/GameCore/Events/AddBonusEvent.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace GameCore::Connectors {

// The flying bonuses on screen: each bonus offered, each bonus that took effect (with the money
// a Money bonus paid), and the tapped bonus sent to the game.
class BonusConnector final {
public:
    // Shares its name with the game event type but returns a subscription; the handlers below take
    // the event types qualified by namespace.
    Utils::Reactive::IReactiveSubscription<Data::AddBonusData>& AddBonusEvent() { return _addBonusEvent; }
    // Raised for each UseBonusEvent that reaches OnUseBonus, whether or not it follows a call to
    // UseBonus on this object.
    Utils::Reactive::IReactiveSubscription<Data::UseBonusData>& UseBonusEvent() { return _useBonusEvent; }

    void UseBonus(const std::string& id);

    using Dependencies = Common::DI::Inject<
        StateUtils::MinersBonusHelper,
        Services::PlayerActionProxy,
        StateServices::EventSubscriptionService>;
    BonusConnector(std::shared_ptr<StateUtils::MinersBonusHelper> minersBonusHelper,
                   std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                   std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService);
    // Both game subscriptions hold this object's address, so a copy would have handlers that
    // nothing calls.
    BonusConnector(const BonusConnector&) = delete;
    BonusConnector& operator=(const BonusConnector&) = delete;

private:
    void OnAddBonus(const Events::AddBonusEvent& gameEvent);
    void OnUseBonus(const CoreEvents::UseBonusEvent& gameEvent);

    std::shared_ptr<StateUtils::MinersBonusHelper> _minersBonusHelper;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    Utils::Reactive::ReactiveEvent<Data::AddBonusData> _addBonusEvent;
    Utils::Reactive::ReactiveEvent<Data::UseBonusData> _useBonusEvent;
    // Declared last, so the handles are destroyed before the reactive events and services that the
    // handlers use.
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
