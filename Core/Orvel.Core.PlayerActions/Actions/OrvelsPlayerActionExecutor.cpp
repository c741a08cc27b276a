#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerActionExecutor.h"

#include "Core/Orvel.Core.Commands/GameCommands/OrvelsGameCommand.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

OrvelsPlayerActionExecutor::OrvelsPlayerActionExecutor(
    std::shared_ptr<State::Services::Validation::PlayerMinersStateValidator> playerMinersStateValidator,
    std::shared_ptr<Commands::Services::GameCommandService> gameCommandService)
    : _playerMinersStateValidator(std::move(playerMinersStateValidator)),
      _gameCommandService(std::move(gameCommandService)) {}

bool OrvelsPlayerActionExecutor::CanExecute(const OrvelsPlayerAction& playerAction) {
    return _playerMinersStateValidator->CanMerge(playerAction.Player(), playerAction.Slot1(), playerAction.Slot2());
}

void OrvelsPlayerActionExecutor::Execute(const OrvelsPlayerAction& playerAction) {
    _gameCommandService->Process(
        Commands::GameCommands::OrvelsGameCommand(playerAction.Player(), playerAction.Slot1(), playerAction.Slot2()));
}

} // namespace Orvel::Core::PlayerActions::Actions
