/*
 * Pays the player the amount the miners bonus helper works out and announces the result.
 */
#include "Core/Orvel.Core.Bonuses/Bonuses/MoneyBonusApplier.h"

#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"

namespace Orvel::Core::Bonuses::Bonuses {

// Duration and power are both left unnamed: neither changes the payout.
std::optional<std::string> MoneyBonusApplier::Apply(const std::string& playerId, std::int32_t, std::int32_t) {
    const double amount = _minersBonusHelper->GetMinersBonus(playerId);
    const double money = _playerStateService->AddMoney(playerId, amount);
    // Sends what AddMoney returned, not the amount that was added.
    _eventDispatcherService->Dispatch(State::Events::ChangeMoneyEvent(playerId, money));
    return std::nullopt;
}

} // namespace Orvel::Core::Bonuses::Bonuses
