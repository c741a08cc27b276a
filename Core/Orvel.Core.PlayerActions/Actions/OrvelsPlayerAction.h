/*
 * Carries a player's request to merge the miners in two slots.
 */
#pragma once

#include "Core/Orvel.Core.PlayerActions/Base/PlayerAction.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class OrvelsPlayerAction final : public Base::PlayerAction {
public:
    // Slot numbers are stored as given, with no range or equality check; the executor's CanExecute
    // passes them to a validator instead.
    explicit OrvelsPlayerAction(std::string player, std::int32_t slot1, std::int32_t slot2)
        : PlayerAction(std::move(player)), _slot1(slot1), _slot2(slot2) {}

    std::int32_t Slot1() const { return _slot1; }
    std::int32_t Slot2() const { return _slot2; }

private:
    std::int32_t _slot1;
    std::int32_t _slot2;
};

} // namespace Orvel::Core::PlayerActions::Actions
