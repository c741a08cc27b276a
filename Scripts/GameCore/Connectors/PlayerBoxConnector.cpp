#include "Scripts/GameCore/Connectors/PlayerBoxConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <cstdint>
#include <utility>

namespace GameCore::Connectors {

PlayerBoxConnector::PlayerBoxConnector(
    std::shared_ptr<Preloader::SessionData> sessionData,
    std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository,
    std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
    std::shared_ptr<Config::LocationConfig> locationConfig,
    std::shared_ptr<Services::PlayerActionProxy> playerActionProxy, std::shared_ptr<Common::Utils::TimeService> timeService,
    std::shared_ptr<Services::TimerService> timerService,
    std::shared_ptr<StateServices::RandomSlotService> randomSlotService)
    : _sessionData(std::move(sessionData)), _playerBoxRepository(std::move(playerBoxRepository)),
      _playerSlotsRepository(std::move(playerSlotsRepository)), _locationConfig(std::move(locationConfig)),
      _playerActionProxy(std::move(playerActionProxy)), _timeService(std::move(timeService)),
      _timerService(std::move(timerService)), _randomSlotService(std::move(randomSlotService)) {
    _tickSubscription = _timerService->TickEvent().Subscribe({this, &PlayerBoxConnector::OnTick});
}

void PlayerBoxConnector::SpeedUp() { _playerActionProxy->SpeedUpBlueBox(); }

void PlayerBoxConnector::OnTick() {
    if (!_sessionData->Working()) {
        _boxProgress.Set(1.0f);
        return;
    }
    const std::string& token = Services::SessionToken(*_sessionData);
    const auto location = _locationConfig->GetLocation(_playerSlotsRepository->Get(token)->Level());
    // Wrapping subtraction: the build wraps signed overflow, so an absurd box time cannot trap.
    const std::int64_t remaining = _playerBoxRepository->Get(token)->SpawnTime() - _timeService->GetCurrentTime();
    const float progress =
        static_cast<float>(static_cast<double>(remaining) / -10'000'000.0 / location->SpawnDelay()) + 1.0f;
    _boxProgress.Set(progress);
    if (progress < 1.0f || _callback || !_randomSlotService->HasEmptySlot(token)) {
        return;
    }
    // An answer that left the box's time as it was is a refusal (the backend sees no free slot
    // where this side does, or a merge that frees one has not reached it yet): ask again a second
    // later, not at once.
    const std::int64_t now = _timeService->GetCurrentTime();
    const std::int64_t spawnTime = _playerBoxRepository->Get(token)->SpawnTime();
    if (_lastRequest && _lastRequest->spawnTime == spawnTime && now - _lastRequest->sentAt < RefusedRequestPause) {
        return;
    }
    _lastRequest = LastRequest{spawnTime, now};
    _callback = [this, life = std::weak_ptr<int>(_life)](bool answered) {
        if (life.expired()) {
            return;
        }
        _callback = nullptr;
        if (!answered) {
            _lastRequest.reset(); // the player pressed reconnect: ask at once
        }
    };
    _playerActionProxy->SpawnBox(_callback);
}

} // namespace GameCore::Connectors
