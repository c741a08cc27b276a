/*
 * Reports the box unlock time as an absolute tick and not as a remaining wait, so a listener that
 * shows a countdown subtracts the current tick itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// The new box unlock time, in ticks.
class UpdateBoxUnlockTimeEvent final : public Base::GameEvent {
public:
    UpdateBoxUnlockTimeEvent(const std::string& player, std::int64_t unlockTime)
        : GameEvent(player), _unlockTime(unlockTime) {}

    Base::GameEventType Type() const override { return Base::GameEventType::UpdateBoxUnlockTime; }
    std::int64_t UnlockTime() const { return _unlockTime; }

private:
    std::int64_t _unlockTime;
};

} // namespace Orvel::Core::State::Events
