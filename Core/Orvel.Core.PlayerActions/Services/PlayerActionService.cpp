/*
 * Picks the executor for an action by its class and forwards to it, with Get as the one lookup
 * behind both the dry check and the real run.
 */
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"

#include "Core/Common.Utils/FirstApplicable.h"

namespace Orvel::Core::PlayerActions::Services {

Base::IPlayerActionExecutor& PlayerActionService::Get(const Base::PlayerAction& playerAction) const {
    return Common::Utils::FirstApplicable(_executors, playerAction, "player action executor");
}

bool PlayerActionService::CanExecute(const Base::PlayerAction& playerAction) const {
    return Get(playerAction).CanExecute(playerAction);
}

bool PlayerActionService::Process(const Base::PlayerAction& playerAction) const {
    // Looked up once, so the test and the effect come from the same executor.
    auto& executor = Get(playerAction);
    const bool ok = executor.CanExecute(playerAction);
    if (ok) {
        // Reached only after the test passed; a refusal skips it and returns false.
        executor.Execute(playerAction);
    }
    return ok;
}

} // namespace Orvel::Core::PlayerActions::Services
