/*
 * Forwards the free gem check and the grant to one service, passing only the player; no rule is
 * decided here.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerActionExecutor.h"

namespace Orvel::Core::PlayerActions::Actions {

bool GetFreeGemPlayerActionExecutor::CanExecute(const GetFreeGemPlayerAction& playerAction) {
    return _freeGemService->CanGetFreeGem(playerAction.Player());
}

void GetFreeGemPlayerActionExecutor::Execute(const GetFreeGemPlayerAction& playerAction) {
    _freeGemService->GetFreeGem(playerAction.Player());
}

} // namespace Orvel::Core::PlayerActions::Actions
