/*
 * Carries a player's request to buy one upgrade, identified by a string id and holding no price.
 */
#pragma once

#include "Core/Orvel.Core.PlayerActions/Base/PlayerAction.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class BuyUpgradePlayerAction final : public Base::PlayerAction {
public:
    explicit BuyUpgradePlayerAction(std::string player, std::string id)
        : PlayerAction(std::move(player)), _id(std::move(id)) {}

    // The reference is valid only while this action lives.
    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

} // namespace Orvel::Core::PlayerActions::Actions
