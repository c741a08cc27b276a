/*
 * Accepts every bonus request and applies the configured effect to the player.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerActionExecutor.h"

namespace Orvel::Core::PlayerActions::Actions {

bool UseBonusPlayerActionExecutor::CanExecute(const UseBonusPlayerAction&) { return true; }

void UseBonusPlayerActionExecutor::Execute(const UseBonusPlayerAction& playerAction) {
    // Type, duration and strength come from config; the action supplies only the id.
    const auto item = _bonusConfig->Get(playerAction.Id());
    _bonusApplierService->Apply(playerAction.Player(), item->Type(), item->Duration(), item->Value());
}

} // namespace Orvel::Core::PlayerActions::Actions
