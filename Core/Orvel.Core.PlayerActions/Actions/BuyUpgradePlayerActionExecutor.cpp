#include "Core/Orvel.Core.PlayerActions/Actions/BuyUpgradePlayerActionExecutor.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

BuyUpgradePlayerActionExecutor::BuyUpgradePlayerActionExecutor(
    std::shared_ptr<State::Services::State::PlayerStateService> playerStateService,
    std::shared_ptr<State::Services::Validation::PlayerStateValidator> playerStateValidator,
    std::shared_ptr<Bonuses::Services::BonusApplierService> bonusApplierService,
    std::shared_ptr<State::Config::UpgradesConfig> upgradesConfig)
    : _playerStateService(std::move(playerStateService)),
      _playerStateValidator(std::move(playerStateValidator)),
      _bonusApplierService(std::move(bonusApplierService)),
      _upgradesConfig(std::move(upgradesConfig)) {}

bool BuyUpgradePlayerActionExecutor::CanExecute(const BuyUpgradePlayerAction& playerAction) {
    const auto item = _upgradesConfig->Get(playerAction.Id());
    switch (item->Currency()) {
    case State::Data::Currency::Gems:
        return _playerStateValidator->HaveEnoughGems(playerAction.Player(), item->Price());
    case State::Data::Currency::Ads:
        return true;
    default:
        // An upgrade priced in money is never bought through this action.
        return false;
    }
}

void BuyUpgradePlayerActionExecutor::Execute(const BuyUpgradePlayerAction& playerAction) {
    const auto item = _upgradesConfig->Get(playerAction.Id());
    _bonusApplierService->Apply(playerAction.Player(), item->Type(), item->Duration(), item->Power());
    if (item->Currency() == State::Data::Currency::Gems) {
        _playerStateService->AddGems(playerAction.Player(), -item->Price());
    }
}

} // namespace Orvel::Core::PlayerActions::Actions
