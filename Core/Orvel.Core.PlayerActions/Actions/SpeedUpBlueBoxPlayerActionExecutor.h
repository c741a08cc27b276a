/*
 * Handles SpeedUpBlueBoxPlayerAction with the box state service, the player slots repository, the
 * location config and the event dispatcher. Both typed methods receive the action already cast by
 * the base class, and the player it concerns is read from the action through Player().
 * PlayerActionService calls the test before the effect.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerAction.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBoxStateService.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class SpeedUpBlueBoxPlayerActionExecutor final : public Base::PlayerActionExecutor<SpeedUpBlueBoxPlayerAction> {
public:
    using Base::PlayerActionExecutor<SpeedUpBlueBoxPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<SpeedUpBlueBoxPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        PlayerStateServices::PlayerBoxStateService,
        Repository::PlayerSlotsRepository,
        Config::LocationConfig,
        StateServices::EventDispatcherService>;
    // Takes shared ownership of the four services, so they live at least as long as this executor
    // does.
    SpeedUpBlueBoxPlayerActionExecutor(std::shared_ptr<PlayerStateServices::PlayerBoxStateService> playerBoxStateService,
                                       std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                                       std::shared_ptr<Config::LocationConfig> locationConfig,
                                       std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _playerBoxStateService(std::move(playerBoxStateService)),
          _playerSlotsRepository(std::move(playerSlotsRepository)),
          _locationConfig(std::move(locationConfig)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

protected:
    // No validator is among the dependencies, so the conditions for this action belong in this
    // method and not in a shared validator class.
    bool CanExecute(const SpeedUpBlueBoxPlayerAction& playerAction) override;
    // Must not count on values worked out in CanExecute, because the two calls are independent and
    // the class has no field to carry such a result.
    void Execute(const SpeedUpBlueBoxPlayerAction& playerAction) override;

private:
    std::shared_ptr<PlayerStateServices::PlayerBoxStateService> _playerBoxStateService;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::PlayerActions::Actions
