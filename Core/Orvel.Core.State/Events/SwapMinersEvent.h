/*
 * Names the two slots whose contents changed places, without the miner ids; a listener exchanges
 * what it shows there. The exchange is symmetric, so the order of the two slots does not matter.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// The contents of two slots were exchanged.
class SwapMinersEvent final : public Base::GameEvent {
public:
    SwapMinersEvent(const std::string& player, std::int32_t slot1, std::int32_t slot2)
        : GameEvent(player), _slot1(slot1), _slot2(slot2) {}

    Base::GameEventType Type() const override { return Base::GameEventType::SwapMiners; }
    std::int32_t Slot1() const { return _slot1; }
    std::int32_t Slot2() const { return _slot2; }

private:
    std::int32_t _slot1;
    std::int32_t _slot2;
};

} // namespace Orvel::Core::State::Events
