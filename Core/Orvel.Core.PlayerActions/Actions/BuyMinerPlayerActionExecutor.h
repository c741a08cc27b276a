/*
 * Handles BuyMinerPlayerAction with two injected services, a shop state validator and the game
 * command service. A request arrives as a plain PlayerAction, the base class casts it to the
 * concrete type, and the typed overloads declared here take over. PlayerActionService runs the
 * test first and the effect only when the test passes.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyMinerPlayerAction.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerShopStateValidator.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class BuyMinerPlayerActionExecutor final : public Base::PlayerActionExecutor<BuyMinerPlayerAction> {
public:
    using Base::PlayerActionExecutor<BuyMinerPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<BuyMinerPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        Validation::PlayerShopStateValidator,
        Commands::Services::GameCommandService>;
    BuyMinerPlayerActionExecutor(std::shared_ptr<Validation::PlayerShopStateValidator> playerShopStateValidator,
                                 std::shared_ptr<Commands::Services::GameCommandService> gameCommandService)
        : _playerShopStateValidator(std::move(playerShopStateValidator)),
          _gameCommandService(std::move(gameCommandService)) {}

protected:
    // A direct call on this class with a BuyMinerPlayerAction picks this protected overload and
    // does not compile. Callers go through the interface or pass a PlayerAction reference.
    bool CanExecute(const BuyMinerPlayerAction& playerAction) override;
    void Execute(const BuyMinerPlayerAction& playerAction) override;

private:
    std::shared_ptr<Validation::PlayerShopStateValidator> _playerShopStateValidator;
    std::shared_ptr<Commands::Services::GameCommandService> _gameCommandService;
};

} // namespace Orvel::Core::PlayerActions::Actions
