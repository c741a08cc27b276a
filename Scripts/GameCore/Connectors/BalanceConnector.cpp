/*
 * Subscribes to the timer's tick and, on each one, reads the player's highest level from the
 * repository and publishes its ratio to the unlock level.
 */
#include "Scripts/GameCore/Connectors/BalanceConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Connectors {

BalanceConnector::BalanceConnector(
    std::shared_ptr<Preloader::SessionData> sessionData,
    std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
    std::shared_ptr<Config::GameConfig> gameConfig, std::shared_ptr<Services::TimerService> timerService)
    : _sessionData(std::move(sessionData)), _playerMinersRepository(std::move(playerMinersRepository)),
      _gameConfig(std::move(gameConfig)), _timerService(std::move(timerService)) {
    // Subscribed in the body, after the members are initialized, because OnTick reads them through
    // this.
    _tickSubscription = _timerService->TickEvent().Subscribe({this, &BalanceConnector::OnTick});
}

void BalanceConnector::OnTick() {
    // The session is consulted on each tick, so a changed token is followed without subscribing
    // again.
    const auto miners = _playerMinersRepository->Get(Services::SessionToken(*_sessionData));
    // Converted to float before dividing to keep the fraction: level 3 with an unlock level of 8
    // gives 0.375.
    _progress.Set(static_cast<float>(miners->MaxLevelAchieved()) / static_cast<float>(_gameConfig->BalanceUnlockLevel()));
}

} // namespace GameCore::Connectors
