/*
 * Exposes a ratio as a reactive property that observers can hold on to while the class refreshes
 * it from the timer's ticks. The constructor makes the subscription and a member keeps its handle,
 * so no separate start call is needed. The player's state is only read here, through the
 * repository.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <memory>

namespace GameCore::Connectors {

// The balance button's progress: the highest level achieved over the level that unlocks the
// balance, recomputed on every frame; not clamped, at least 1 once unlocked. 0 until the first
// frame.
class BalanceConnector final {
public:
    // Gives out the writable property itself; a value set from outside lasts only until the next
    // tick overwrites it.
    Utils::Reactive::ReactiveProperty<float>& Progress() { return _progress; }

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Repository::PlayerMinersRepository,
        Config::GameConfig,
        Services::TimerService>;
    BalanceConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                     std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                     std::shared_ptr<Config::GameConfig> gameConfig,
                     std::shared_ptr<Services::TimerService> timerService);
    // The tick subscription holds this object's address, so a copy would not be the object being
    // ticked. Deleting the copy operations also leaves the class without implicit moves.
    BalanceConnector(const BalanceConnector&) = delete;
    BalanceConnector& operator=(const BalanceConnector&) = delete;

private:
    void OnTick();

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Config::GameConfig> _gameConfig;
    std::shared_ptr<Services::TimerService> _timerService;
    Utils::Reactive::ReactiveProperty<float> _progress;
    // Declared last and so destroyed first, while _progress and the services that OnTick uses
    // still exist.
    Common::Utils::DisposablePtr _tickSubscription;
};

} // namespace GameCore::Connectors
