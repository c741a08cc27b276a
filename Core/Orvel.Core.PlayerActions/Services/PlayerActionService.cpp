#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Orvel::Core::PlayerActions::Services {

PlayerActionService::PlayerActionService(std::vector<std::shared_ptr<Base::IPlayerActionExecutor>> executors)
    : _executors(std::move(executors)) {}

Base::IPlayerActionExecutor& PlayerActionService::Get(const Base::PlayerAction& playerAction) const {
    for (const auto& executor : _executors) {
        if (executor && executor->AppliesTo(playerAction)) {
            return *executor;
        }
    }
    throw std::logic_error(std::string("No player action executor applies to ") + typeid(playerAction).name());
}

bool PlayerActionService::CanExecute(const Base::PlayerAction& playerAction) const {
    return Get(playerAction).CanExecute(playerAction);
}

bool PlayerActionService::Process(const Base::PlayerAction& playerAction) const {
    auto& executor = Get(playerAction);
    const bool ok = executor.CanExecute(playerAction);
    if (ok) {
        executor.Execute(playerAction);
    }
    return ok;
}

} // namespace Orvel::Core::PlayerActions::Services
