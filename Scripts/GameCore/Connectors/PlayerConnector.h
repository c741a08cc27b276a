/*
 * Declares the bridge between the game's events and whatever displays the two balances. Readers
 * subscribe through the accessors, while the private handlers trigger the events behind them. The
 * constructor subscribes those handlers, so the object must exist before the start-of-game event
 * for the loaded balances to be published.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace GameCore::Connectors {

// Money and gems for the top bar: the loaded balances at the start of play, then every change.
class PlayerConnector final {
public:
    // Only the subscribing side is handed out. The reference points at a member, so it is good
    // only while the connector lives.
    Utils::Reactive::IReactiveSubscription<double>& MoneyUpdateEvent() { return _moneyUpdateEvent; }
    Utils::Reactive::IReactiveSubscription<std::int32_t>& GemsUpdateEvent() { return _gemsUpdateEvent; }

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Repository::PlayerRepository,
        StateServices::EventSubscriptionService>;
    PlayerConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                    std::shared_ptr<Repository::PlayerRepository> playerRepository,
                    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService);
    // The handlers are bound to this object's address, so a copy would not receive the game's
    // events itself.
    PlayerConnector(const PlayerConnector&) = delete;
    PlayerConnector& operator=(const PlayerConnector&) = delete;

private:
    // Publishes both balances; the two handlers below publish one each.
    void OnInitGame(const Events::InitGameEvent& gameEvent);
    void OnChangeMoney(const CoreEvents::ChangeMoneyEvent& gameEvent);
    void OnChangeGems(const CoreEvents::ChangeGemsEvent& gameEvent);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    Utils::Reactive::ReactiveEvent<double> _moneyUpdateEvent;
    Utils::Reactive::ReactiveEvent<std::int32_t> _gemsUpdateEvent;
    // Declared last and so destroyed first, before the events and services the handlers use.
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
