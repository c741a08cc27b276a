#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerActionExecutor.h"

#include "Core/Orvel.Core.State/Events/UpdateBoxUnlockTimeEvent.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

SpeedUpBlueBoxPlayerActionExecutor::SpeedUpBlueBoxPlayerActionExecutor(
    std::shared_ptr<State::Services::State::PlayerBoxStateService> playerBoxStateService,
    std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
    std::shared_ptr<State::Config::LocationConfig> locationConfig,
    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
    : _playerBoxStateService(std::move(playerBoxStateService)),
      _playerSlotsRepository(std::move(playerSlotsRepository)),
      _locationConfig(std::move(locationConfig)),
      _eventDispatcherService(std::move(eventDispatcherService)) {}

bool SpeedUpBlueBoxPlayerActionExecutor::CanExecute(const SpeedUpBlueBoxPlayerAction&) { return true; }

void SpeedUpBlueBoxPlayerActionExecutor::Execute(const SpeedUpBlueBoxPlayerAction& playerAction) {
    const std::string& player = playerAction.Player();
    const auto location = _locationConfig->GetLocation(_playerSlotsRepository->Get(player)->Level());
    const std::int64_t newTime = _playerBoxStateService->SpeedUp(player, location->ClickSpeedUp());
    _eventDispatcherService->Dispatch(State::Events::UpdateBoxUnlockTimeEvent(player, newTime));
}

} // namespace Orvel::Core::PlayerActions::Actions
