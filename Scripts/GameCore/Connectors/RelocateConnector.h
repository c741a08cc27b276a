/*
 * Joins a progress value going out to the interface with a relocation request coming in from it.
 * The constructor subscribes OnTick to the timer, and each tick writes the property that Progress
 * hands out.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <memory>

namespace GameCore::Connectors {

// The relocation button's progress, recomputed on every frame: 1 when the move to the next
// location is possible. 0 until the first frame.
class RelocateConnector final {
public:
    // Hands out the member itself, so the reference is valid only while the connector lives, and a
    // value set from outside lasts until the next tick.
    Utils::Reactive::ReactiveProperty<float>& Progress() { return _progress; }

    // The relocation popup's button.
    void Relocate();

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Services::PlayerActionProxy,
        StateUtils::RelocateHelper,
        Services::TimerService>;
    RelocateConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                      std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                      std::shared_ptr<StateUtils::RelocateHelper> relocateHelper,
                      std::shared_ptr<Services::TimerService> timerService);
    // The tick handler is bound to this object's address, which a copy would not share. Deleting
    // the copy also leaves the class without a move.
    RelocateConnector(const RelocateConnector&) = delete;
    RelocateConnector& operator=(const RelocateConnector&) = delete;

private:
    void OnTick();

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<StateUtils::RelocateHelper> _relocateHelper;
    std::shared_ptr<Services::TimerService> _timerService;
    Utils::Reactive::ReactiveProperty<float> _progress;
    // Declared after _progress, so it is destroyed before the property that OnTick writes to.
    Common::Utils::DisposablePtr _tickSubscription;
};

} // namespace GameCore::Connectors
