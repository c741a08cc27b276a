/*
 * Holds back a free gem grant with one unlock time per player: granting moves that time forward,
 * while the check and the progress value compare it with the clock.
 */
#include "Core/Orvel.Core.Commands/Services/FreeGemService.h"

#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"

namespace Orvel::Core::Commands::Services {

bool FreeGemService::CanGetFreeGem(const std::string& playerId) {
    return _timeService->GetCurrentTime() >= _playerFreeGemRepository->Get(playerId)->UnlockTime();
}

void FreeGemService::GetFreeGem(const std::string& playerId) {
    ResetCooldown(playerId);
    const std::int32_t gems = _playerStateService->AddGems(playerId, _gameConfig->FreeGems());
    _eventDispatcherService->Dispatch(State::Events::ChangeGemsEvent(playerId, gems));
}

void FreeGemService::ResetCooldown(const std::string& playerId) {
    _playerFreeGemRepository->Get(playerId)->SetUnlockTime(
        _timeService->GetTimeInFuture(static_cast<float>(_gameConfig->FreeGemsCooldown())));
}

float FreeGemService::GetGemProgress(const std::string& playerId) {
    const std::int64_t left = _playerFreeGemRepository->Get(playerId)->UnlockTime() - _timeService->GetCurrentTime();
    // Widened before the multiplication, since 215 times 10,000,000 no longer fits a signed 32-bit
    // integer.
    const auto cooldown = static_cast<float>(static_cast<std::int64_t>(_gameConfig->FreeGemsCooldown()) * 10'000'000);
    // With a cooldown of 60 seconds and 15 left, this is 1 - 0.25 = 0.75.
    return 1.0f - static_cast<float>(left) / cooldown;
}

} // namespace Orvel::Core::Commands::Services
