/*
 * Validates a merge of two slots and then hands it over as a game command, changing no miner state
 * directly.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerActionExecutor.h"

#include "Core/Orvel.Core.Commands/GameCommands/OrvelsGameCommand.h"

namespace Orvel::Core::PlayerActions::Actions {

bool OrvelsPlayerActionExecutor::CanExecute(const OrvelsPlayerAction& playerAction) {
    return _playerMinersStateValidator->CanMerge(playerAction.Player(), playerAction.Slot1(), playerAction.Slot2());
}

void OrvelsPlayerActionExecutor::Execute(const OrvelsPlayerAction& playerAction) {
    // Slot order is kept as in the action, matching the order CanExecute validated.
    _gameCommandService->Process(
        Commands::GameCommands::OrvelsGameCommand(playerAction.Player(), playerAction.Slot1(), playerAction.Slot2()));
}

} // namespace Orvel::Core::PlayerActions::Actions
