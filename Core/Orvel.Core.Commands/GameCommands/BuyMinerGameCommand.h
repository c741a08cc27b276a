/*
 * Carries one purchase request for a player: the miner level wanted and the currency that decides
 * which shop call follows.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"
#include "Core/Orvel.Core.State/Data/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class BuyMinerGameCommand final : public Base::GameCommand {
public:
    explicit BuyMinerGameCommand(std::string player, std::int32_t level, State::Data::Currency currency)
        : GameCommand(std::move(player)), _level(level), _currency(currency) {}

    std::int32_t Level() const { return _level; }
    State::Data::Currency Currency() const { return _currency; }

private:
    // A miner level, not a config id; the processor maps it through MinerConfig.
    std::int32_t _level;
    State::Data::Currency _currency;
};

} // namespace Orvel::Core::Commands::GameCommands
