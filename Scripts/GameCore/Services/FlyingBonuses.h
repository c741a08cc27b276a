#pragma once

#include "Platform/Tasks/LifetimeToken.h"
#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/BonusConfig.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/TimerService.h"

#include <memory>

namespace GameCore::Services {

// Offers a random flying bonus every 20 seconds of frame time (AddBonusEvent with an id of the
// flying-bonus table), also while the simulation is paused. A frame that takes the countdown to
// zero or below raises one bonus and restarts the countdown from the full delay; the overshoot
// is dropped. An empty table offers nothing and only restarts the countdown.
class FlyingBonuses final {
public:
    static constexpr float Delay = 20.0f;

    // The next bonus comes the full delay from now.
    void Reset() { _delay = Delay; }

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        StateServices::EventDispatcherService,
        TimerService,
        Config::BonusConfig>;
    // Subscribes to the frame clock's elapsed seconds for good.
    FlyingBonuses(std::shared_ptr<Preloader::SessionData> sessionData,
                  std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                  std::shared_ptr<TimerService> timerService,
                  std::shared_ptr<Config::BonusConfig> bonusConfig);
    FlyingBonuses(const FlyingBonuses&) = delete;
    FlyingBonuses& operator=(const FlyingBonuses&) = delete;

private:
    void OnTick(float deltaTime);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<TimerService> _timerService;
    std::shared_ptr<Config::BonusConfig> _bonusConfig;
    float _delay = 0.0f;
    // The clock may outlive this object; its subscription checks this before calling in.
    Platform::Tasks::LifetimeToken _life;
};

} // namespace GameCore::Services
