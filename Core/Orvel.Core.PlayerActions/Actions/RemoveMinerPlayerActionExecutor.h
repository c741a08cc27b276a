/*
 * Handles RemoveMinerPlayerAction with a validator of the player's miners and the game command
 * service, behind the cast that the base class makes from PlayerAction.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerAction.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

// The template argument decides which actions reach this class. AppliesTo is true for a
// RemoveMinerPlayerAction or a class derived from it, and the first matching executor in the
// registry wins, so registration order matters only where two executors accept the same action.
class RemoveMinerPlayerActionExecutor final : public Base::PlayerActionExecutor<RemoveMinerPlayerAction> {
public:
    using Base::PlayerActionExecutor<RemoveMinerPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<RemoveMinerPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        Validation::PlayerMinersStateValidator,
        Commands::Services::GameCommandService>;
    RemoveMinerPlayerActionExecutor(std::shared_ptr<Validation::PlayerMinersStateValidator> playerMinersStateValidator,
                                    std::shared_ptr<Commands::Services::GameCommandService> gameCommandService)
        : _playerMinersStateValidator(std::move(playerMinersStateValidator)),
          _gameCommandService(std::move(gameCommandService)) {}

protected:
    bool CanExecute(const RemoveMinerPlayerAction& playerAction) override;
    // The action is passed by reference and made per request, so anything needed after the call
    // has to be copied out of it.
    void Execute(const RemoveMinerPlayerAction& playerAction) override;

private:
    std::shared_ptr<Validation::PlayerMinersStateValidator> _playerMinersStateValidator;
    std::shared_ptr<Commands::Services::GameCommandService> _gameCommandService;
};

} // namespace Orvel::Core::PlayerActions::Actions
