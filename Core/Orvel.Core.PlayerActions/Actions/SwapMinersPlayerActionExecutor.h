/*
 * Handles SwapMinersPlayerAction with the miners state service, a miners validator, the event
 * dispatcher, the slots service and the stats service. The base class casts the PlayerAction and
 * forwards it to the typed test or effect. A private mission helper works on one player and one
 * slot at a time.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerAction.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.Commands/Services/SlotsService.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

// Being final, the class cannot be specialised further, though an action class derived from
// SwapMinersPlayerAction would still be accepted by AppliesTo.
class SwapMinersPlayerActionExecutor final : public Base::PlayerActionExecutor<SwapMinersPlayerAction> {
public:
    using Base::PlayerActionExecutor<SwapMinersPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<SwapMinersPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        PlayerStateServices::PlayerMinersStateService,
        Validation::PlayerMinersStateValidator,
        StateServices::EventDispatcherService,
        Commands::Services::SlotsService,
        Commands::Services::StatsService>;
    SwapMinersPlayerActionExecutor(std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                                   std::shared_ptr<Validation::PlayerMinersStateValidator> playerMinersStateValidator,
                                   std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                                   std::shared_ptr<Commands::Services::SlotsService> slotsService,
                                   std::shared_ptr<Commands::Services::StatsService> statsService)
        : _playerMinersStateService(std::move(playerMinersStateService)),
          _playerMinersStateValidator(std::move(playerMinersStateValidator)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _slotsService(std::move(slotsService)),
          _statsService(std::move(statsService)) {}

protected:
    // Overrides the pure virtual typed overload of the base, not the public one, which stays in
    // the base and does the cast first.
    bool CanExecute(const SwapMinersPlayerAction& playerAction) override;
    void Execute(const SwapMinersPlayerAction& playerAction) override;

private:
    // Takes a player id and a single slot instead of the action, so code that has two slots to
    // check must call it once for each. It returns nothing, so the caller learns no outcome from
    // it.
    void CheckMission(const std::string& playerId, std::int32_t slot);

    // These pointers are set once by the constructor's initialisers and are shared, so other
    // holders of the same service see the changes made through it.
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<Validation::PlayerMinersStateValidator> _playerMinersStateValidator;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<Commands::Services::SlotsService> _slotsService;
    std::shared_ptr<Commands::Services::StatsService> _statsService;
};

} // namespace Orvel::Core::PlayerActions::Actions
