#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/IPlayerActionExecutor.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvel::Core::PlayerActions::Services {

// Runs a player action through the first registered executor that applies to it: its test, and
// its effect only when the test passes.
class PlayerActionService final {
public:
    // Throws std::logic_error when no executor applies.
    Base::IPlayerActionExecutor& Get(const Base::PlayerAction& playerAction) const;
    bool CanExecute(const Base::PlayerAction& playerAction) const;
    bool Process(const Base::PlayerAction& playerAction) const;

    using Dependencies = Common::DI::Inject<Common::DI::All<Base::IPlayerActionExecutor>>;
    explicit PlayerActionService(std::vector<std::shared_ptr<Base::IPlayerActionExecutor>> executors)
        : _executors(std::move(executors)) {}

private:
    std::vector<std::shared_ptr<Base::IPlayerActionExecutor>> _executors;
};

} // namespace Orvel::Core::PlayerActions::Services
