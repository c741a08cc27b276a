/*
 * Handles BuyUpgradePlayerAction with the player state service, a player state validator, the
 * bonus applier and the upgrades config. The base class casts the incoming PlayerAction and
 * forwards it to the two typed methods, so neither has to check the action's class. The fields are
 * services only, so the details of one purchase come in with the action.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyUpgradePlayerAction.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerStateValidator.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.State/Config/UpgradesConfig.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class BuyUpgradePlayerActionExecutor final : public Base::PlayerActionExecutor<BuyUpgradePlayerAction> {
public:
    using Base::PlayerActionExecutor<BuyUpgradePlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<BuyUpgradePlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        PlayerStateServices::PlayerStateService,
        Validation::PlayerStateValidator,
        Bonuses::Services::BonusApplierService,
        Config::UpgradesConfig>;
    // The parameters follow the order of the Dependencies list and of the fields, so a new service
    // has to be added in each of those places and in the initialiser list.
    BuyUpgradePlayerActionExecutor(std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                                   std::shared_ptr<Validation::PlayerStateValidator> playerStateValidator,
                                   std::shared_ptr<Bonuses::Services::BonusApplierService> bonusApplierService,
                                   std::shared_ptr<Config::UpgradesConfig> upgradesConfig)
        : _playerStateService(std::move(playerStateService)),
          _playerStateValidator(std::move(playerStateValidator)),
          _bonusApplierService(std::move(bonusApplierService)),
          _upgradesConfig(std::move(upgradesConfig)) {}

protected:
    bool CanExecute(const BuyUpgradePlayerAction& playerAction) override;
    // The public Execute casts and forwards straight to this method without asking CanExecute. The
    // order of test before effect is therefore up to the caller, and PlayerActionService keeps it.
    void Execute(const BuyUpgradePlayerAction& playerAction) override;

private:
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    std::shared_ptr<Validation::PlayerStateValidator> _playerStateValidator;
    std::shared_ptr<Bonuses::Services::BonusApplierService> _bonusApplierService;
    std::shared_ptr<Config::UpgradesConfig> _upgradesConfig;
};

} // namespace Orvel::Core::PlayerActions::Actions
