/*
 * Checks and carries out an upgrade purchase, with both steps reading currency, price and effect
 * from the config entry for the action's id, not from the request.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/BuyUpgradePlayerActionExecutor.h"

namespace Orvel::Core::PlayerActions::Actions {

bool BuyUpgradePlayerActionExecutor::CanExecute(const BuyUpgradePlayerAction& playerAction) {
    const auto item = _upgradesConfig->Get(playerAction.Id());
    switch (item->Currency()) {
    case State::Data::Currency::Gems:
        return _playerStateValidator->HaveEnoughGems(playerAction.Player(), item->Price());
    // No gem balance matters here, since Execute deducts nothing for this currency.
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
        // The deduction is an addition of the negated price: a price of 50 adds -50 gems.
        _playerStateService->AddGems(playerAction.Player(), -item->Price());
    }
}

} // namespace Orvel::Core::PlayerActions::Actions
