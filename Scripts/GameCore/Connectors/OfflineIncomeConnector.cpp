#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Connectors {

OfflineIncomeConnector::OfflineIncomeConnector(
    std::shared_ptr<Preloader::SessionData> sessionData, std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<Orvel::Core::State::Services::State::PlayerStateService> playerStateService,
    std::shared_ptr<Common::Utils::TimeService> timeService)
    : _sessionData(std::move(sessionData)), _playerActionProxy(std::move(playerActionProxy)),
      _playerStateService(std::move(playerStateService)), _timeService(std::move(timeService)) {}

void OfflineIncomeConnector::MultiplyIncome(bool multiply) {
    // The absence is what this claim pays: the first working frame must not credit it again
    // before the backend's answer replaces the money.
    _playerStateService->SetLastUpdate(Services::SessionToken(*_sessionData), _timeService->GetCurrentTime());
    _sessionData->SetWorking(true);
    _playerActionProxy->GetOfflineIncome(multiply);
}

} // namespace GameCore::Connectors
