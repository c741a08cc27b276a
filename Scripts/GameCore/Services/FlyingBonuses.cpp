#include "Scripts/GameCore/Services/FlyingBonuses.h"

#include "Core/Common.Utils/ListExtensions.h"
#include "Scripts/GameCore/Events/AddBonusEvent.h"
#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Services {

FlyingBonuses::FlyingBonuses(std::shared_ptr<Preloader::SessionData> sessionData,
                             std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                             std::shared_ptr<TimerService> timerService,
                             std::shared_ptr<Config::BonusConfig> bonusConfig)
    : _sessionData(std::move(sessionData)), _eventDispatcherService(std::move(eventDispatcherService)),
      _timerService(std::move(timerService)), _bonusConfig(std::move(bonusConfig)) {
    _timerService->TickDeltaEvent().Subscribe(
        [this, alive = _life.Watch()](const float& deltaTime) {
            if (!alive.expired()) {
                OnTick(deltaTime);
            }
        });
}

void FlyingBonuses::OnTick(float deltaTime) {
    _delay -= deltaTime;
    if (_delay > 0.0f) {
        return;
    }
    // Picked from the table's live view itself (it hands out its items by value), so that an offer
    // copies no list. An empty table offers nothing. The pick would throw inside the frame clock,
    // every frame, and take the income and bonus expiry of the same frame down with it.
    const auto items = _bonusConfig->GetAll();
    if (items.Empty()) {
        _delay = Delay;
        return;
    }
    const auto item = Common::Utils::ListExtensions::Random(items);
    _eventDispatcherService->Dispatch(Events::AddBonusEvent(SessionToken(*_sessionData), item->Id()));
    _delay = Delay;
}

} // namespace GameCore::Services
