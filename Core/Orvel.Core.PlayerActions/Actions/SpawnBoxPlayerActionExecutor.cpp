/*
 * Allows a box when the time check passes and a slot is free, then refreshes the box time and
 * sends the spawn command.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerActionExecutor.h"

#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommand.h"

namespace Orvel::Core::PlayerActions::Actions {

bool SpawnBoxPlayerActionExecutor::CanExecute(const SpawnBoxPlayerAction& playerAction) {
    // The slot lookup is skipped when the time check fails.
    return _playerBoxStateValidator->CanSpawnBox(playerAction.Player(), _timeService->GetCurrentTime())
        && _randomSlotService->HasEmptySlot(playerAction.Player());
}

void SpawnBoxPlayerActionExecutor::Execute(const SpawnBoxPlayerAction& playerAction) {
    _boxService->UpdateBoxTime(playerAction.Player());
    // Both optional arguments stay empty because the action chooses neither.
    _gameCommandService->Process(
        Commands::GameCommands::SpawnBoxGameCommand(playerAction.Player(), std::nullopt, std::nullopt));
}

} // namespace Orvel::Core::PlayerActions::Actions
