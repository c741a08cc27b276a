/*
 * Asks the validator about a slot and, on execution, sends a removal command for that same slot.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerActionExecutor.h"

#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommand.h"

namespace Orvel::Core::PlayerActions::Actions {

bool RemoveMinerPlayerActionExecutor::CanExecute(const RemoveMinerPlayerAction& playerAction) {
    return _playerMinersStateValidator->CanRemove(playerAction.Player(), playerAction.Slot());
}

void RemoveMinerPlayerActionExecutor::Execute(const RemoveMinerPlayerAction& playerAction) {
    // The miner is removed through the command, so this method touches no slot state itself.
    _gameCommandService->Process(Commands::GameCommands::RemoveMinerGameCommand(playerAction.Player(), playerAction.Slot()));
}

} // namespace Orvel::Core::PlayerActions::Actions
