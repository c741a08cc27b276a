/*
 * Passes the player to the relocation service, first to ask whether a move is allowed and then to
 * perform it.
 */
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerActionExecutor.h"

namespace Orvel::Core::PlayerActions::Actions {

bool RelocatePlayerActionExecutor::CanExecute(const RelocatePlayerAction& playerAction) {
    return _relocateService->CanRelocate(playerAction.Player());
}

void RelocatePlayerActionExecutor::Execute(const RelocatePlayerAction& playerAction) {
    _relocateService->Relocate(playerAction.Player());
}

} // namespace Orvel::Core::PlayerActions::Actions
