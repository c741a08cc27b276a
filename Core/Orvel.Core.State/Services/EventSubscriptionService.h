#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/IEventListener.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Services {

// Subscribes to one event class: the callback receives every event on the bus whose class is T or
// derives from T (Subscribe<GameEvent> sees them all), in subscription order among all listeners.
//
//     DisposablePtr handle = subscriptions->Subscribe<ChangeMoneyEvent>({this, &PlayerConnector::OnMoney});
class EventSubscriptionService final {
public:
    using Bus = Common::Utils::IEventListener<Events::Base::GameEvent>;

    template <typename T>
        requires std::derived_from<T, Events::Base::GameEvent>
    Common::Utils::DisposablePtr Subscribe(Common::Utils::Callback<T> callback) {
        if (!callback) {
            return _gameEventListener->Subscribe(Common::Utils::Callback<Events::Base::GameEvent>());
        }
        return _gameEventListener->Subscribe(
            Common::Utils::Callback<Events::Base::GameEvent>([callback](const Events::Base::GameEvent& gameEvent) {
                if (const T* matching = dynamic_cast<const T*>(&gameEvent)) {
                    callback(*matching);
                }
            }));
    }

    using Dependencies = Common::DI::Inject<Bus>;
    explicit EventSubscriptionService(std::shared_ptr<Bus> gameEventListener)
        : _gameEventListener(std::move(gameEventListener)) {}

private:
    std::shared_ptr<Bus> _gameEventListener;
};

} // namespace Orvel::Core::State::Services
