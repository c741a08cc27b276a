#pragma once

#include "Platform/Tasks/LifetimeToken.h"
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
// on a successful answer and on the no-internet popup's reconnect.
//
// A box is asked for only while the field has an empty slot, as the backend places it only
// there. An answer that leaves the box still due was refused (the backend's field or clock
// differs from ours): the next request waits RetryDelaySeconds, twice as long after each further
// refusal up to MaxRetryDelaySeconds, until a box lands. A reconnect asks again at once.
class PlayerBoxConnector final {
public:
    // 1 minus the remaining seconds over the location's box delay; not clamped (negative while
    // more than one delay remains, above 1 once the time has passed). 1 while the game is paused.
    Utils::Reactive::IReactiveProperty<float>& BoxProgress() { return _boxProgress; }
    // The whole seconds until the next box, rounded up; 0 once its time has come and while the
    // game is paused.
    Utils::Reactive::IReactiveProperty<int>& BoxSecondsLeft() { return _boxSecondsLeft; }

    // The box was tapped.
    void SpeedUp();

    static constexpr std::int64_t RetryDelaySeconds = 5;
    static constexpr std::int64_t MaxRetryDelaySeconds = 60;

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
    Utils::Reactive::ReactiveProperty<int> _boxSecondsLeft;
    // The pending mark: the callback of the box request in flight, empty when none is.
    std::function<void(bool)> _callback;
    // When the last request was answered, until a tick judges the answer.
    std::optional<std::int64_t> _answeredAt;
    // After a refusal: no request before this moment (ticks); the wait that follows the next one.
    std::optional<std::int64_t> _retryAt;
    std::int64_t _retryDelaySeconds = RetryDelaySeconds;
    // Lets a callback that outlives the connector (a reconnect pressed after the scene ended) find
    // it gone instead of touching it.
    Platform::Tasks::LifetimeToken _life;
    Common::Utils::DisposablePtr _tickSubscription;
};

} // namespace GameCore::Connectors
