/*
 * Handles SpawnBoxPlayerAction with five injected services: a box state validator, a random slot
 * service, the game command service, a time service and the box service. The base class turns the
 * incoming PlayerAction into the concrete type before either typed method runs. Test and effect
 * are separate calls that share these services but pass no result from one to the other.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerAction.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerBoxStateValidator.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Commands/Services/BoxService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class SpawnBoxPlayerActionExecutor final : public Base::PlayerActionExecutor<SpawnBoxPlayerAction> {
public:
    using Base::PlayerActionExecutor<SpawnBoxPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<SpawnBoxPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        Validation::PlayerBoxStateValidator,
        StateServices::RandomSlotService,
        Commands::Services::GameCommandService,
        Common::Utils::TimeService,
        Commands::Services::BoxService>;
    // The five parameters match the Dependencies list in type and order. The initialiser list
    // follows the field order too, which is the order in which C++ initialises members whatever
    // the list says.
    SpawnBoxPlayerActionExecutor(std::shared_ptr<Validation::PlayerBoxStateValidator> playerBoxStateValidator,
                                 std::shared_ptr<StateServices::RandomSlotService> randomSlotService,
                                 std::shared_ptr<Commands::Services::GameCommandService> gameCommandService,
                                 std::shared_ptr<Common::Utils::TimeService> timeService,
                                 std::shared_ptr<Commands::Services::BoxService> boxService)
        : _playerBoxStateValidator(std::move(playerBoxStateValidator)),
          _randomSlotService(std::move(randomSlotService)),
          _gameCommandService(std::move(gameCommandService)),
          _timeService(std::move(timeService)),
          _boxService(std::move(boxService)) {}

protected:
    // The bool is the whole answer, so a refusal carries no reason back to the caller.
    bool CanExecute(const SpawnBoxPlayerAction& playerAction) override;
    void Execute(const SpawnBoxPlayerAction& playerAction) override;

private:
    std::shared_ptr<Validation::PlayerBoxStateValidator> _playerBoxStateValidator;
    std::shared_ptr<StateServices::RandomSlotService> _randomSlotService;
    std::shared_ptr<Commands::Services::GameCommandService> _gameCommandService;
    // There is no field for a time stamp or a chosen slot, so any value that must last from one
    // call to the next has to be held outside this object.
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<Commands::Services::BoxService> _boxService;
};

} // namespace Orvel::Core::PlayerActions::Actions
