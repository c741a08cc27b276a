#include "Core/Orvel.Core.Commands/Services/BoxService.h"

#include "Core/Orvel.Core.State/Events/UpdateBoxUnlockTimeEvent.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"

#include <utility>

namespace Orvel::Core::Commands::Services {

BoxService::BoxService(
    std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
    std::shared_ptr<State::Services::State::PlayerBoxStateService> playerBoxStateService,
    std::shared_ptr<State::Config::LocationConfig> locationConfig,
    std::shared_ptr<Common::Utils::TimeService> timeService,
    std::shared_ptr<State::Utils::BonusHelper> bonusHelper,
    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
    : _playerSlotsRepository(std::move(playerSlotsRepository)),
      _playerBoxStateService(std::move(playerBoxStateService)),
      _locationConfig(std::move(locationConfig)),
      _timeService(std::move(timeService)),
      _bonusHelper(std::move(bonusHelper)),
      _eventDispatcherService(std::move(eventDispatcherService)) {}

void BoxService::UpdateBoxTime(const std::string& playerId) {
    const auto level = _playerSlotsRepository->Get(playerId)->Level();
    const std::int32_t seconds = _locationConfig->GetLocation(level)->SpawnDelay()
        - _bonusHelper->GetBonusPower(playerId, State::Data::BoostType::BoxFilling);
    UpdateBoxTime(playerId, _timeService->GetTimeInFuture(static_cast<float>(seconds)));
}

void BoxService::UpdateBoxTime(const std::string& playerId, std::int64_t unlockTime) {
    _playerBoxStateService->SetUnlockTime(playerId, unlockTime);
    _eventDispatcherService->Dispatch(State::Events::UpdateBoxUnlockTimeEvent(playerId, unlockTime));
}

} // namespace Orvel::Core::Commands::Services
