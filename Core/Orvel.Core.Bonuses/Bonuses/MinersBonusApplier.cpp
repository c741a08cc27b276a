/*
 * Sends the same spawn command through the command service once per unit of power.
 */
#include "Core/Orvel.Core.Bonuses/Bonuses/MinersBonusApplier.h"

#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommand.h"

namespace Orvel::Core::Bonuses::Bonuses {

std::optional<std::string> MinersBonusApplier::Apply(const std::string& playerId, std::int32_t, std::int32_t power) {
    // A power of 3 processes three commands one after another; zero or a negative power processes
    // none.
    for (std::int32_t i = 0; i < power; ++i) {
        _gameCommandService->Process(Commands::GameCommands::SpawnBoxGameCommand(
            playerId, true, State::Enums::MinerSource::RandomOpened));
    }
    return std::nullopt;
}

} // namespace Orvel::Core::Bonuses::Bonuses
