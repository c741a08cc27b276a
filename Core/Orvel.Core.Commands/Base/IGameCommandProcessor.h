/*
 * Lets processors of different command classes be kept and called through one type.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"

namespace Orvel::Core::Commands::Base {

class IGameCommandProcessor {
public:
    virtual ~IGameCommandProcessor() = default;

    // Ask this before Process: GameCommandProcessor throws std::bad_cast for a command of another
    // class.
    virtual bool AppliesTo(const GameCommand& gameCommand) const = 0;
    virtual void Process(const GameCommand& gameCommand) = 0;
};

} // namespace Orvel::Core::Commands::Base
