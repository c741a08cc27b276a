#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

namespace GameCore::Connectors {

void OfflineIncomeConnector::MultiplyIncome(bool multiply) {
    // The absence is what this claim pays: the first working frame must not credit it again
    // before the backend's answer replaces the money.
    _playerStateService->SetLastUpdate(Services::SessionToken(*_sessionData), _timeService->GetCurrentTime());
    _sessionData->SetWorking(true);
    _playerActionProxy->GetOfflineIncome(multiply);
}

} // namespace GameCore::Connectors
