#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"

#include "Core/Orvel.Core.State/Events/UpdateSlotsLevelEvent.h"
#include "Core/Orvel.Core.State/Events/RelocateEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateBoxUnlockTimeEvent.h"

#include <utility>

namespace Orvel::Core::Commands::Services {

CreatePlayerService::CreatePlayerService(
    std::shared_ptr<State::Factory::PlayerFactory> playerFactory,
    std::shared_ptr<State::Services::State::PlayerStateService> playerStateService,
    std::shared_ptr<State::Services::State::PlayerSlotsStateService> playerSlotsStateService,
    std::shared_ptr<State::Services::State::PlayerMinersStateService> playerMinersStateService,
    std::shared_ptr<State::Services::State::PlayerBoxStateService> playerBoxStateService,
    std::shared_ptr<FreeGemService> freeGemService,
    std::shared_ptr<State::Config::LocationConfig> locationConfig,
    std::shared_ptr<Common::Utils::TimeService> timeService,
    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
    : _playerFactory(std::move(playerFactory)),
      _playerStateService(std::move(playerStateService)),
      _playerSlotsStateService(std::move(playerSlotsStateService)),
      _playerMinersStateService(std::move(playerMinersStateService)),
      _playerBoxStateService(std::move(playerBoxStateService)),
      _freeGemService(std::move(freeGemService)),
      _locationConfig(std::move(locationConfig)),
      _timeService(std::move(timeService)),
      _eventDispatcherService(std::move(eventDispatcherService)) {}

void CreatePlayerService::CreatePlayer(const std::string& id) { _playerFactory->CreatePlayer(id); }

void CreatePlayerService::SetupPlayer(const std::string& playerId, std::int32_t level) {
    _playerSlotsStateService->SetLevel(playerId, level);
    _eventDispatcherService->Dispatch(State::Events::UpdateSlotsLevelEvent(playerId, level));
    const auto location = _locationConfig->GetLocation(level);
    _playerMinersStateService->Resize(playerId, location->Width() * location->Height());
    _eventDispatcherService->Dispatch(
        State::Events::RelocateEvent(playerId, location->Width(), location->Height(), location->PoweredSlots()));
    // The set-up box timer takes no BoxFilling reduction.
    const std::int64_t unlockTime = _timeService->GetTimeInFuture(static_cast<float>(location->SpawnDelay()));
    _playerBoxStateService->SetUnlockTime(playerId, unlockTime);
    _eventDispatcherService->Dispatch(State::Events::UpdateBoxUnlockTimeEvent(playerId, unlockTime));
    _freeGemService->ResetCooldown(playerId);
}

} // namespace Orvel::Core::Commands::Services
