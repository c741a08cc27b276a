#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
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
    using Dependencies = Common::DI::Inject<Preloader::SessionData, Orvel::Core::State::Repository::PlayerRepository,
                                            Orvel::Core::State::Services::EventSubscriptionService>;

    PlayerConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                    std::shared_ptr<Orvel::Core::State::Repository::PlayerRepository> playerRepository,
                    std::shared_ptr<Orvel::Core::State::Services::EventSubscriptionService> eventSubscriptionService);
    PlayerConnector(const PlayerConnector&) = delete;
    PlayerConnector& operator=(const PlayerConnector&) = delete;

    Utils::Reactive::IReactiveSubscription<double>& MoneyUpdateEvent() { return _moneyUpdateEvent; }
    Utils::Reactive::IReactiveSubscription<std::int32_t>& GemsUpdateEvent() { return _gemsUpdateEvent; }

private:
    void OnInitGame(const Events::InitGameEvent& gameEvent);
    void OnChangeMoney(const Orvel::Core::State::Events::ChangeMoneyEvent& gameEvent);
    void OnChangeGems(const Orvel::Core::State::Events::ChangeGemsEvent& gameEvent);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerRepository> _playerRepository;
    std::shared_ptr<Orvel::Core::State::Services::EventSubscriptionService> _eventSubscriptionService;
    Utils::Reactive::ReactiveEvent<double> _moneyUpdateEvent;
    Utils::Reactive::ReactiveEvent<std::int32_t> _gemsUpdateEvent;
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
