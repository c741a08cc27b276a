#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerActionExecutor.h"

#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

GetFreeGemPlayerActionExecutor::GetFreeGemPlayerActionExecutor(
    std::shared_ptr<Commands::Services::FreeGemService> freeGemService)
    : _freeGemService(std::move(freeGemService)) {}

bool GetFreeGemPlayerActionExecutor::CanExecute(const GetFreeGemPlayerAction& playerAction) {
    return _freeGemService->CanGetFreeGem(playerAction.Player());
}

void GetFreeGemPlayerActionExecutor::Execute(const GetFreeGemPlayerAction& playerAction) {
    _freeGemService->GetFreeGem(playerAction.Player());
}

} // namespace Orvel::Core::PlayerActions::Actions
