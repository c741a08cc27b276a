#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerActionExecutor.h"

#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommand.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

SpawnBoxPlayerActionExecutor::SpawnBoxPlayerActionExecutor(
    std::shared_ptr<State::Services::Validation::PlayerBoxStateValidator> playerBoxStateValidator,
    std::shared_ptr<State::Services::RandomSlotService> randomSlotService,
    std::shared_ptr<Commands::Services::GameCommandService> gameCommandService,
    std::shared_ptr<Common::Utils::TimeService> timeService,
    std::shared_ptr<Commands::Services::BoxService> boxService)
    : _playerBoxStateValidator(std::move(playerBoxStateValidator)),
      _randomSlotService(std::move(randomSlotService)),
      _gameCommandService(std::move(gameCommandService)),
      _timeService(std::move(timeService)),
      _boxService(std::move(boxService)) {}

bool SpawnBoxPlayerActionExecutor::CanExecute(const SpawnBoxPlayerAction& playerAction) {
    return _playerBoxStateValidator->CanSpawnBox(playerAction.Player(), _timeService->GetCurrentTime())
        && _randomSlotService->HasEmptySlot(playerAction.Player());
}

void SpawnBoxPlayerActionExecutor::Execute(const SpawnBoxPlayerAction& playerAction) {
    _boxService->UpdateBoxTime(playerAction.Player());
    _gameCommandService->Process(
        Commands::GameCommands::SpawnBoxGameCommand(playerAction.Player(), std::nullopt, std::nullopt));
}

} // namespace Orvel::Core::PlayerActions::Actions
