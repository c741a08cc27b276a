/*
 * Handles UseBonusPlayerAction with the bonus applier and the bonus config, receiving the typed
 * action from the base class once its cast has succeeded.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerAction.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.State/Config/BonusConfig.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class UseBonusPlayerActionExecutor final : public Base::PlayerActionExecutor<UseBonusPlayerAction> {
public:
    using Base::PlayerActionExecutor<UseBonusPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<UseBonusPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<Bonuses::Services::BonusApplierService, Config::BonusConfig>;
    UseBonusPlayerActionExecutor(std::shared_ptr<Bonuses::Services::BonusApplierService> bonusApplierService,
                                 std::shared_ptr<Config::BonusConfig> bonusConfig)
        : _bonusApplierService(std::move(bonusApplierService)), _bonusConfig(std::move(bonusConfig)) {}

protected:
    // Neither a validator nor a player state service is injected, so the test has the action, the
    // bonus config and the bonus applier to work from.
    bool CanExecute(const UseBonusPlayerAction& playerAction) override;
    // Runs only after the cast succeeds. An action of an unrelated class throws std::bad_cast in
    // the base, before any effect takes place here.
    void Execute(const UseBonusPlayerAction& playerAction) override;

private:
    std::shared_ptr<Bonuses::Services::BonusApplierService> _bonusApplierService;
    std::shared_ptr<Config::BonusConfig> _bonusConfig;
};

} // namespace Orvel::Core::PlayerActions::Actions
