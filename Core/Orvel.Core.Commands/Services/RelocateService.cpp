#include "Core/Orvel.Core.Commands/Services/RelocateService.h"

#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateSlotsLevelEvent.h"
#include "Core/Orvel.Core.State/Events/RelocateEvent.h"

#include <utility>

namespace Orvel::Core::Commands::Services {

RelocateService::RelocateService(
    std::shared_ptr<State::Services::Validation::PlayerStateValidator> playerStateValidator,
    std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
    std::shared_ptr<State::Services::State::PlayerStateService> playerStateService,
    std::shared_ptr<State::Services::State::PlayerSlotsStateService> playerSlotsStateService,
    std::shared_ptr<State::Services::State::PlayerMinersStateService> playerMinersStateService,
    std::shared_ptr<State::Config::LocationConfig> locationConfig,
    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService,
    std::shared_ptr<State::Utils::RelocateHelper> relocateHelper)
    : _playerStateValidator(std::move(playerStateValidator)),
      _playerSlotsRepository(std::move(playerSlotsRepository)),
      _playerStateService(std::move(playerStateService)),
      _playerSlotsStateService(std::move(playerSlotsStateService)),
      _playerMinersStateService(std::move(playerMinersStateService)),
      _locationConfig(std::move(locationConfig)),
      _eventDispatcherService(std::move(eventDispatcherService)),
      _relocateHelper(std::move(relocateHelper)) {}

bool RelocateService::CanRelocate(const std::string& playerId) {
    const std::int32_t level = _playerSlotsRepository->Get(playerId)->Level();
    // At the last location there is nowhere to move.
    if (!_locationConfig->HasLocation(level + 1)) {
        return false;
    }
    const auto next = _locationConfig->GetLocation(level + 1);
    return _playerStateValidator->HaveEnoughMoney(playerId, next->Price())
        && _relocateHelper->GetRelocationProgress(playerId) >= 1.0;
}

void RelocateService::Relocate(const std::string& playerId) {
    const auto next = _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level() + 1);
    const double money = _playerStateService->AddMoney(playerId, -next->Price());
    _eventDispatcherService->Dispatch(State::Events::ChangeMoneyEvent(playerId, money));
    const std::int32_t level = _playerSlotsStateService->NextLevel(playerId);
    _eventDispatcherService->Dispatch(State::Events::UpdateSlotsLevelEvent(playerId, level));
    _playerMinersStateService->Resize(playerId, next->Width() * next->Height());
    _eventDispatcherService->Dispatch(
        State::Events::RelocateEvent(playerId, next->Width(), next->Height(), next->PoweredSlots()));
}

} // namespace Orvel::Core::Commands::Services
