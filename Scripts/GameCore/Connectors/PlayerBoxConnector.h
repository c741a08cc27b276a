#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace GameCore::Connectors {

// The blue box: its filling on every frame, and the box request once it is full. One request at a
// time: the pending mark is set when it is sent and cleared by its callback, which the proxy runs
// on a successful answer and on the no-internet popup's reconnect. No request goes while the field
// has no empty slot, which the backend's rules refuse: the box waits full until a slot frees; and
// one whose answer left the box's time unchanged is repeated a second later at the earliest.
class PlayerBoxConnector final {
public:
    // 1 minus the remaining seconds over the location's box delay; not clamped (negative while
    // more than one delay remains, above 1 once the time has passed). 1 while the game is paused.
    Utils::Reactive::IReactiveProperty<float>& BoxProgress() { return _boxProgress; }

    // The box was tapped.
    void SpeedUp();

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Repository::PlayerBoxRepository,
        Repository::PlayerSlotsRepository,
        Config::LocationConfig,
        Services::PlayerActionProxy,
        Common::Utils::TimeService,
        Services::TimerService,
        StateServices::RandomSlotService>;
    PlayerBoxConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                       std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository,
                       std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                       std::shared_ptr<Config::LocationConfig> locationConfig,
                       std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                       std::shared_ptr<Common::Utils::TimeService> timeService,
                       std::shared_ptr<Services::TimerService> timerService,
                       std::shared_ptr<StateServices::RandomSlotService> randomSlotService);
    PlayerBoxConnector(const PlayerBoxConnector&) = delete;
    PlayerBoxConnector& operator=(const PlayerBoxConnector&) = delete;

private:
    void OnTick();

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Repository::PlayerBoxRepository> _playerBoxRepository;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<Services::TimerService> _timerService;
    std::shared_ptr<StateServices::RandomSlotService> _randomSlotService;
    Utils::Reactive::ReactiveProperty<float> _boxProgress;
    // The pending mark: the callback of the box request in flight, empty when none is.
    std::function<void(bool)> _callback;
    // The box's time when the last request went, and that moment (ticks).
    struct LastRequest {
        std::int64_t spawnTime;
        std::int64_t sentAt;
    };
    static constexpr std::int64_t RefusedRequestPause = Common::Utils::TimeService::TicksPerSecond;
    std::optional<LastRequest> _lastRequest;
    // Lets a callback that outlives the connector (a reconnect pressed after the scene ended) find
    // it gone instead of touching it.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    Common::Utils::DisposablePtr _tickSubscription;
};

} // namespace GameCore::Connectors
