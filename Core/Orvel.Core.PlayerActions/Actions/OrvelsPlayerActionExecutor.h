/*
 * Handles OrvelsPlayerAction with a validator of the player's miners and the game command service,
 * taking the typed action from the base class after its cast.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerAction.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class OrvelsPlayerActionExecutor final : public Base::PlayerActionExecutor<OrvelsPlayerAction> {
public:
    using Base::PlayerActionExecutor<OrvelsPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<OrvelsPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        Validation::PlayerMinersStateValidator,
        Commands::Services::GameCommandService>;
    // Each pointer is taken by value and moved into its field, which avoids a second change of the
    // reference count. A null pointer would be stored as given, since nothing is tested here.
    OrvelsPlayerActionExecutor(std::shared_ptr<Validation::PlayerMinersStateValidator> playerMinersStateValidator,
                               std::shared_ptr<Commands::Services::GameCommandService> gameCommandService)
        : _playerMinersStateValidator(std::move(playerMinersStateValidator)),
          _gameCommandService(std::move(gameCommandService)) {}

protected:
    bool CanExecute(const OrvelsPlayerAction& playerAction) override;
    // Returns nothing, so a caller that needs to know whether the action is allowed has to get
    // that answer from CanExecute beforehand.
    void Execute(const OrvelsPlayerAction& playerAction) override;

private:
    std::shared_ptr<Validation::PlayerMinersStateValidator> _playerMinersStateValidator;
    std::shared_ptr<Commands::Services::GameCommandService> _gameCommandService;
};

} // namespace Orvel::Core::PlayerActions::Actions
