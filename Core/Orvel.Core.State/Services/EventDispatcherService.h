#pragma once

#include <memory>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IEventDispatcher.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Services {

// Raises game events on the bus; every listener has run when Dispatch returns.
class EventDispatcherService final {
public:
    using Bus = Common::Utils::IEventDispatcher<Events::Base::GameEvent>;

    void Dispatch(const Events::Base::GameEvent& gameEvent) { _eventDispatcher->Trigger(gameEvent); }

    using Dependencies = Common::DI::Inject<Bus>;
    explicit EventDispatcherService(std::shared_ptr<Bus> eventDispatcher)
        : _eventDispatcher(std::move(eventDispatcher)) {}

private:
    std::shared_ptr<Bus> _eventDispatcher;
};

} // namespace Orvel::Core::State::Services
