/*
 * Asks for a player's expired bonuses to be removed; it carries no time, because expiry is judged
 * by the clock during processing.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class CheckBonusesGameCommand final : public Base::GameCommand {
public:
    explicit CheckBonusesGameCommand(std::string player)
        : GameCommand(std::move(player)) {}
};

} // namespace Orvel::Core::Commands::GameCommands
