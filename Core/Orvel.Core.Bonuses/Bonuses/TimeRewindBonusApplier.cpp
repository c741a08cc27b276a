#include "Core/Orvel.Core.Bonuses/Bonuses/TimeRewindBonusApplier.h"

#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"

#include <utility>

namespace Orvel::Core::Bonuses::Bonuses {

TimeRewindBonusApplier::TimeRewindBonusApplier(
    std::shared_ptr<Commands::Services::GameCommandService> gameCommandService)
    : _gameCommandService(std::move(gameCommandService)) {}

std::optional<std::string> TimeRewindBonusApplier::Apply(const std::string& playerId, std::int32_t, std::int32_t power) {
    _gameCommandService->Process(Commands::GameCommands::CalculateGameCommand(playerId, power));
    return std::nullopt;
}

} // namespace Orvel::Core::Bonuses::Bonuses
