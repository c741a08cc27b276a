/*
 * Sets up event delivery, with one object behind both the sending and the listening interface.
 */
#include "Core/Orvel.Core.State/EventsLayerBootstrapper.h"

#include <memory>

#include "Core/Common.Utils/GameEventHandler.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"

namespace Orvel::Core::State {

void EventsLayerBootstrapper::Bootstrap() {
    using Events::Base::GameEvent;
    // Made by hand so that both registrations below share this pointer; with two buses,
    // subscribers would not receive what is dispatched.
    auto bus = std::make_shared<Common::Utils::GameEventHandler<GameEvent>>();
    container->RegisterInstance<Common::Utils::IEventDispatcher<GameEvent>>(bus);
    container->RegisterInstance<Common::Utils::IEventListener<GameEvent>>(bus);
    container->RegisterSingleton<Services::EventSubscriptionService>();
    container->RegisterSingleton<Services::EventDispatcherService>();
}

} // namespace Orvel::Core::State
