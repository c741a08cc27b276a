/*
 * Declares the link between the free-gem service and the button that shows its progress. The
 * constructor subscribes to the timer, each tick writes a new value into the property, and views
 * read it from there. A claim takes the separate path through the action proxy and leaves the
 * property alone, so its effect shows with a later tick.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.Commands/Services/FreeGemService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <memory>

namespace GameCore::Connectors {

// The free-gem button's progress, recomputed on every frame: 1 once the free gems may be taken,
// growing beyond. 0 until the first frame.
class FreeGemConnector final {
public:
    Utils::Reactive::ReactiveProperty<float>& Progress() { return _progress; }

    // The gift popup's button.
    void GetFreeGem();

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Services::PlayerActionProxy,
        CommandServices::FreeGemService,
        Services::TimerService>;
    FreeGemConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                     std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                     std::shared_ptr<CommandServices::FreeGemService> freeGemService,
                     std::shared_ptr<Services::TimerService> timerService);
    // The tick subscription is bound to this object's address; a copy would get no ticks of its
    // own.
    FreeGemConnector(const FreeGemConnector&) = delete;
    FreeGemConnector& operator=(const FreeGemConnector&) = delete;

private:
    void OnTick();

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<CommandServices::FreeGemService> _freeGemService;
    std::shared_ptr<Services::TimerService> _timerService;
    Utils::Reactive::ReactiveProperty<float> _progress;
    // Declared last, so it is destroyed before the property and services that OnTick uses.
    Common::Utils::DisposablePtr _tickSubscription;
};

} // namespace GameCore::Connectors
