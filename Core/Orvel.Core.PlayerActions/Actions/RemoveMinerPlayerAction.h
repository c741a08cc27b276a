/*
 * Carries a player's request to remove the miner in one slot.
 */
#pragma once

#include "Core/Orvel.Core.PlayerActions/Base/PlayerAction.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class RemoveMinerPlayerAction final : public Base::PlayerAction {
public:
    // The slot is not range-checked here; the executor's validator judges it.
    explicit RemoveMinerPlayerAction(std::string player, std::int32_t slot)
        : PlayerAction(std::move(player)), _slot(slot) {}

    std::int32_t Slot() const { return _slot; }

private:
    std::int32_t _slot;
};

} // namespace Orvel::Core::PlayerActions::Actions
