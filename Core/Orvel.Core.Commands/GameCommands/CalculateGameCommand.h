/*
 * Asks for a player's income to be brought up to date, optionally with the end of the period
 * shifted.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class CalculateGameCommand final : public Base::GameCommand {
public:
    explicit CalculateGameCommand(std::string player, std::int64_t rewind = 0)
        : GameCommand(std::move(player)), _rewind(rewind) {}

    std::int64_t Rewind() const { return _rewind; }

private:
    // Whole seconds added to the current time; the default of 0 counts up to now.
    std::int64_t _rewind;
};

} // namespace Orvel::Core::Commands::GameCommands
