/*
 * Reports a player's money balance as a double, unlike the 32-bit gem count, so whole amounts
 * above 2^53 may be rounded.
 */
#pragma once

#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// The new money balance.
class ChangeMoneyEvent final : public Base::GameEvent {
public:
    ChangeMoneyEvent(const std::string& player, double money)
        : GameEvent(player), _money(money) {}

    Base::GameEventType Type() const override { return Base::GameEventType::ChangeMoney; }
    double Money() const { return _money; }

private:
    double _money;
};

} // namespace Orvel::Core::State::Events
