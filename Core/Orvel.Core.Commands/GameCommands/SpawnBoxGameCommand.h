/*
 * Asks for a box to be spawned for a player. Both settings are optional, and an absent one leaves
 * the choice to the spawning step.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"
#include "Core/Orvel.Core.State/Enums/MinerSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class SpawnBoxGameCommand final : public Base::GameCommand {
public:
    explicit SpawnBoxGameCommand(std::string player, std::optional<bool> random, std::optional<State::Enums::MinerSource> source)
        : GameCommand(std::move(player)), _random(random), _source(source) {}

    std::optional<bool> Random() const { return _random; }
    std::optional<State::Enums::MinerSource> Source() const { return _source; }

private:
    // Handed to SpawnBoxService as it is, so absent and false stay distinct.
    std::optional<bool> _random;
    // When present, it replaces the source reported in AddMinerEvent.
    std::optional<State::Enums::MinerSource> _source;
};

} // namespace Orvel::Core::Commands::GameCommands
