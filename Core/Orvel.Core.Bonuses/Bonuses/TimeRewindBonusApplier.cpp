/*
 * Runs a CalculateGameCommand for the player, with power as its second argument, and leaves the
 * resulting state change to the command's processor.
 */
#include "Core/Orvel.Core.Bonuses/Bonuses/TimeRewindBonusApplier.h"

#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"

namespace Orvel::Core::Bonuses::Bonuses {

std::optional<std::string> TimeRewindBonusApplier::Apply(const std::string& playerId, std::int32_t, std::int32_t power) {
    _gameCommandService->Process(Commands::GameCommands::CalculateGameCommand(playerId, power));
    return std::nullopt;
}

} // namespace Orvel::Core::Bonuses::Bonuses
