/*
 * Feeds the free-gem progress from the timer's tick to a reactive property, and passes the
 * player's claim on to the action proxy.
 */
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Connectors {

FreeGemConnector::FreeGemConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                                   std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                                   std::shared_ptr<CommandServices::FreeGemService> freeGemService,
                                   std::shared_ptr<Services::TimerService> timerService)
    : _sessionData(std::move(sessionData)), _playerActionProxy(std::move(playerActionProxy)),
      _freeGemService(std::move(freeGemService)), _timerService(std::move(timerService)) {
    // Comes after the initialiser list, as OnTick needs the service and session pointers set
    // there.
    _tickSubscription = _timerService->TickEvent().Subscribe({this, &FreeGemConnector::OnTick});
}

void FreeGemConnector::GetFreeGem() { _playerActionProxy->GetFreeGem(); }

// Looks the token up on each tick instead of keeping one from construction.
void FreeGemConnector::OnTick() { _progress.Set(_freeGemService->GetGemProgress(Services::SessionToken(*_sessionData))); }

} // namespace GameCore::Connectors
