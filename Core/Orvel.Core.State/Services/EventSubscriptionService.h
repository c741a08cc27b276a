#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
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
        using Events::Base::GameEvent;
        if (!callback) {
            return _gameEventListener->Subscribe(Common::Utils::Callback<GameEvent>());
        }
        if constexpr (std::is_same_v<T, GameEvent>) {
            return _gameEventListener->Subscribe(
                Common::Utils::Callback<GameEvent>([callback](const GameEvent& gameEvent) { callback(gameEvent); }));
        } else {
            // Every event passes every subscriber's filter, so each remembers its answer for the
            // class it saw last (the answer depends on the class alone): a frame's events come in
            // the same few classes, and a failed dynamic_cast walks the class's bases each time.
            return _gameEventListener->Subscribe(Common::Utils::Callback<GameEvent>(
                [callback, seen = static_cast<const std::type_info*>(nullptr),
                 matches = false](const GameEvent& gameEvent) mutable {
                    const std::type_info* type = &typeid(gameEvent);
                    if (type != seen) {
                        matches = dynamic_cast<const T*>(&gameEvent) != nullptr;
                        seen = type;
                    }
                    if (matches) {
                        callback(*dynamic_cast<const T*>(&gameEvent));
                    }
                }));
        }
    }

    using Dependencies = Common::DI::Inject<Bus>;
    explicit EventSubscriptionService(std::shared_ptr<Bus> gameEventListener)
        : _gameEventListener(std::move(gameEventListener)) {}

private:
    std::shared_ptr<Bus> _gameEventListener;
};

} // namespace Orvel::Core::State::Services
