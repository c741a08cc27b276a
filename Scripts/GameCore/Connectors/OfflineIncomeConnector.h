#pragma once

#include "Core/Common.DI/Inject.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"

#include <memory>

namespace GameCore::Connectors {

// The answer to the offline-income popup: the simulation resumes and the backend credits the
// income, multiplied when asked.
class OfflineIncomeConnector final {
public:
    using Dependencies = Common::DI::Inject<Preloader::SessionData, Services::PlayerActionProxy>;

    OfflineIncomeConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                           std::shared_ptr<Services::PlayerActionProxy> playerActionProxy);

    // Sets the working flag, then asks the backend for the income.
    void MultiplyIncome(bool multiply);

private:
    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
};

} // namespace GameCore::Connectors
