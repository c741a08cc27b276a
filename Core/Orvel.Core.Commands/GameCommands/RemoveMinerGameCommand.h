/*
 * Asks for the miner in one of a player's slots to be removed, naming the slot and not the miner.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class RemoveMinerGameCommand final : public Base::GameCommand {
public:
    explicit RemoveMinerGameCommand(std::string player, std::int32_t slot)
        : GameCommand(std::move(player)), _slot(slot) {}

    std::int32_t Slot() const { return _slot; }

private:
    // Index into the player's miner list; the slot may be empty.
    std::int32_t _slot;
};

} // namespace Orvel::Core::Commands::GameCommands
