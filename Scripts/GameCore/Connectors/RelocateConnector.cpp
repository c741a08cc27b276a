/*
 * Publishes relocation progress through a reactive property and passes the relocation request on
 * to the action proxy. Relocate does not look at the progress first.
 */
#include "Scripts/GameCore/Connectors/RelocateConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Connectors {

RelocateConnector::RelocateConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                                     std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                                     std::shared_ptr<StateUtils::RelocateHelper> relocateHelper,
                                     std::shared_ptr<Services::TimerService> timerService)
    : _sessionData(std::move(sessionData)), _playerActionProxy(std::move(playerActionProxy)),
      _relocateHelper(std::move(relocateHelper)), _timerService(std::move(timerService)) {
    // Uses the member, because the constructor parameter was moved from above and is empty by now.
    _tickSubscription = _timerService->TickEvent().Subscribe({this, &RelocateConnector::OnTick});
}

void RelocateConnector::Relocate() { _playerActionProxy->Relocate(); }

void RelocateConnector::OnTick() {
    // The token is built again from the session on each tick, so none is kept between ticks.
    _progress.Set(static_cast<float>(_relocateHelper->GetRelocationProgress(Services::SessionToken(*_sessionData))));
}

} // namespace GameCore::Connectors
