#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerActionExecutor.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

RelocatePlayerActionExecutor::RelocatePlayerActionExecutor(
    std::shared_ptr<Commands::Services::RelocateService> relocateService)
    : _relocateService(std::move(relocateService)) {}

bool RelocatePlayerActionExecutor::CanExecute(const RelocatePlayerAction& playerAction) {
    return _relocateService->CanRelocate(playerAction.Player());
}

void RelocatePlayerActionExecutor::Execute(const RelocatePlayerAction& playerAction) {
    _relocateService->Relocate(playerAction.Player());
}

} // namespace Orvel::Core::PlayerActions::Actions
