/*
 * Reports a player's gem balance as a whole number; a listener that wants to show the difference
 * has to remember the previous balance itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// The new gem balance.
class ChangeGemsEvent final : public Base::GameEvent {
public:
    ChangeGemsEvent(const std::string& player, std::int32_t gems)
        : GameEvent(player), _gems(gems) {}

    Base::GameEventType Type() const override { return Base::GameEventType::ChangeGems; }
    std::int32_t Gems() const { return _gems; }

private:
    std::int32_t _gems;
};

} // namespace Orvel::Core::State::Events
