/*
 * Carries the data of a miner purchase for one player: the miner's level and the currency, both
 * stored unchecked and readable only through getters, while the player string is moved on to the
 * base class.
 */
#pragma once

#include "Core/Orvel.Core.PlayerActions/Base/PlayerAction.h"
#include "Core/Orvel.Core.State/Data/Currency.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class BuyMinerPlayerAction final : public Base::PlayerAction {
public:
    explicit BuyMinerPlayerAction(std::string player, std::int32_t level, State::Data::Currency currency)
        : PlayerAction(std::move(player)), _level(level), _currency(currency) {}

    std::int32_t Level() const { return _level; }
    State::Data::Currency Currency() const { return _currency; }

private:
    std::int32_t _level;
    State::Data::Currency _currency;
};

} // namespace Orvel::Core::PlayerActions::Actions
