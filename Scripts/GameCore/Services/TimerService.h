#pragma once

#include "Core/Common.Utils/GameEventHandler.h"
#include "Core/Common.Utils/IEventListener.h"

namespace GameCore::Services {

// The frame clock: ticked once per rendered frame by the game loop, whether or not the
// simulation is working. Listeners run in subscription order.
class TimerService final {
public:
    TimerService() = default;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    Common::Utils::IEventListener<>& TickEvent() { return _tickEvent; }
    // The frame's elapsed seconds.
    Common::Utils::IEventListener<float>& TickDeltaEvent() { return _tickDeltaEvent; }

    // Triggers TickEvent, then TickDeltaEvent with the elapsed seconds.
    void Tick(float deltaTime) {
        _tickEvent.Trigger();
        _tickDeltaEvent.Trigger(deltaTime);
    }

private:
    Common::Utils::GameEventHandler<> _tickEvent;
    Common::Utils::GameEventHandler<float> _tickDeltaEvent;
};

} // namespace GameCore::Services
