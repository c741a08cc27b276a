#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"

#include <utility>

namespace GameCore::Connectors {

OfflineIncomeConnector::OfflineIncomeConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                                               std::shared_ptr<Services::PlayerActionProxy> playerActionProxy)
    : _sessionData(std::move(sessionData)), _playerActionProxy(std::move(playerActionProxy)) {}

void OfflineIncomeConnector::MultiplyIncome(bool multiply) {
    _sessionData->SetWorking(true);
    _playerActionProxy->GetOfflineIncome(multiply);
}

} // namespace GameCore::Connectors
