/*
 * Names two slots of one player whose miners are to be merged; their order matters, since the
 * result goes to the second.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class OrvelsGameCommand final : public Base::GameCommand {
public:
    explicit OrvelsGameCommand(std::string player, std::int32_t slot1, std::int32_t slot2)
        : GameCommand(std::move(player)), _slot1(slot1), _slot2(slot2) {}

    std::int32_t Slot1() const { return _slot1; }
    std::int32_t Slot2() const { return _slot2; }

private:
    // Emptied by the merge; its miner also sets the level of the result.
    std::int32_t _slot1;
    std::int32_t _slot2;
};

} // namespace Orvel::Core::Commands::GameCommands
