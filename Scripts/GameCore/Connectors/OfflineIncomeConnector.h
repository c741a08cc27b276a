#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"

#include <memory>

namespace GameCore::Connectors {

// The answer to the offline-income popup: the simulation resumes and the backend credits the
// income, multiplied when asked.
class OfflineIncomeConnector {
public:
    using Dependencies = Common::DI::Inject<Preloader::SessionData, Services::PlayerActionProxy,
                                            Orvel::Core::State::Services::State::PlayerStateService, Common::Utils::TimeService>;

    OfflineIncomeConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                           std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                           std::shared_ptr<Orvel::Core::State::Services::State::PlayerStateService> playerStateService,
                           std::shared_ptr<Common::Utils::TimeService> timeService);

    // Sets the working flag, counting income from now on, then asks the backend for the income.
    void MultiplyIncome(bool multiply);

private:
    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Orvel::Core::State::Services::State::PlayerStateService> _playerStateService;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
};

} // namespace GameCore::Connectors
