/*
 * Carries a player's request to spawn a box; the player is the only input.
 */
#pragma once

#include "Core/Orvel.Core.PlayerActions/Base/PlayerAction.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class SpawnBoxPlayerAction final : public Base::PlayerAction {
public:
    explicit SpawnBoxPlayerAction(std::string player)
        : PlayerAction(std::move(player)) {}
};

} // namespace Orvel::Core::PlayerActions::Actions
