#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerActionExecutor.h"

#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommand.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

RemoveMinerPlayerActionExecutor::RemoveMinerPlayerActionExecutor(
    std::shared_ptr<State::Services::Validation::PlayerMinersStateValidator> playerMinersStateValidator,
    std::shared_ptr<Commands::Services::GameCommandService> gameCommandService)
    : _playerMinersStateValidator(std::move(playerMinersStateValidator)),
      _gameCommandService(std::move(gameCommandService)) {}

bool RemoveMinerPlayerActionExecutor::CanExecute(const RemoveMinerPlayerAction& playerAction) {
    return _playerMinersStateValidator->CanRemove(playerAction.Player(), playerAction.Slot());
}

void RemoveMinerPlayerActionExecutor::Execute(const RemoveMinerPlayerAction& playerAction) {
    _gameCommandService->Process(Commands::GameCommands::RemoveMinerGameCommand(playerAction.Player(), playerAction.Slot()));
}

} // namespace Orvel::Core::PlayerActions::Actions
