/*
 * Recomputes the box's fill and countdown on each timer tick and, once the box is due, decides
 * whether to send a request. The stored spawn time drives everything: a tick that finds it in the
 * future clears the retry state, and one that finds it passed goes through the pending, wait and
 * empty-slot checks in turn. The request's callback only records that an answer came; the next
 * working tick judges it by whether the box is still due.
 */
#include "Scripts/GameCore/Connectors/PlayerBoxConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <algorithm>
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
        // A pause shows a full box but returns before any request, and leaves the retry state as
        // it was.
        _boxProgress.Set(1.0f);
        _boxSecondsLeft.Set(0);
        return;
    }
    const std::string& token = Services::SessionToken(*_sessionData);
    const auto location = _locationConfig->GetLocation(_playerSlotsRepository->Get(token)->Level());
    // Wrapping subtraction: the build wraps signed overflow, so an absurd box time cannot trap.
    const std::int64_t now = _timeService->GetCurrentTime();
    const std::int64_t remaining = _playerBoxRepository->Get(token)->SpawnTime() - now;
    // With a delay of 10 seconds and 4 seconds left, remaining is 40,000,000 ticks, which gives
    // -0.4 + 1 = 0.6.
    const float progress =
        static_cast<float>(static_cast<double>(remaining) / -10'000'000.0 / location->SpawnDelay()) + 1.0f;
    _boxProgress.Set(progress);
    // Ticks of 100 ns; an absurd box time shows as a day at most.
    constexpr std::int64_t MostSeconds = 24 * 60 * 60;
    constexpr std::int64_t TicksPerSecond = Common::Utils::TimeService::TicksPerSecond;
    // Rounds up: 25,000,000 ticks are 2 whole seconds with a remainder, so 3 is shown.
    const std::int64_t whole = remaining / TicksPerSecond + (remaining % TicksPerSecond != 0 ? 1 : 0);
    const std::int64_t seconds = remaining <= 0 ? 0 : std::min(whole, MostSeconds);
    _boxSecondsLeft.Set(static_cast<int>(seconds));
    if (progress < 1.0f) {
        _answeredAt.reset();
        _retryAt.reset();
        _retryDelaySeconds = RetryDelaySeconds;
        return;
    }
    if (_callback) {
        return;
    }
    if (_answeredAt) {
        // The wait counts from the answer, not from this tick. Repeated refusals wait 5, 10, 20,
        // 40 and then 60 seconds, as doubling 40 is capped.
        _retryAt = *_answeredAt + _retryDelaySeconds * Common::Utils::TimeService::TicksPerSecond;
        _answeredAt.reset();
        _retryDelaySeconds = std::min(_retryDelaySeconds * 2, MaxRetryDelaySeconds);
    }
    // A clock set back by more than the wait must not stall the box for good.
    if (_retryAt && now < *_retryAt &&
        *_retryAt - now <= MaxRetryDelaySeconds * Common::Utils::TimeService::TicksPerSecond) {
        return;
    }
    // Tested after the wait, so a full field does not use up or lengthen it.
    if (!_randomSlotService->HasEmptySlot(token)) {
        return;
    }
    _retryAt.reset();
    // An answer of false sets no time, so with the wait cleared above the next tick may ask again.
    _callback = [this, life = _life.Watch()](bool answered) {
        if (!life.expired()) {
            _callback = nullptr;
            if (answered) {
                _answeredAt = _timeService->GetCurrentTime();
            }
        }
    };
    // The mark is stored before sending, so an answer given during this call is not overwritten by
    // it.
    _playerActionProxy->SpawnBox(_callback);
}

} // namespace GameCore::Connectors
