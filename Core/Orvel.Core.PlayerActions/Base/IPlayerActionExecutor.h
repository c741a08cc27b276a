/*
 * Lets handlers of different action classes sit behind one type: ask AppliesTo first, then
 * CanExecute, and call Execute only after a yes.
 */
#pragma once

#include "Core/Orvel.Core.PlayerActions/Base/PlayerAction.h"

namespace Orvel::Core::PlayerActions::Base {

class IPlayerActionExecutor {
public:
    virtual ~IPlayerActionExecutor() = default;

    virtual bool AppliesTo(const PlayerAction& playerAction) const = 0;
    virtual bool CanExecute(const PlayerAction& playerAction) = 0;
    virtual void Execute(const PlayerAction& playerAction) = 0;
};

} // namespace Orvel::Core::PlayerActions::Base
