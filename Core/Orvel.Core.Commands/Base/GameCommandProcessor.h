#pragma once

#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"

#include <type_traits>

namespace Orvel::Core::Commands::Base {

// The processor of one command class T. "Applies" is a class test (a command derived from T
// passes); a command of another class given to Process throws std::bad_cast.
template <typename T>
class GameCommandProcessor : public IGameCommandProcessor {
    static_assert(std::is_base_of_v<GameCommand, T>);

public:
    bool AppliesTo(const GameCommand& gameCommand) const override {
        return dynamic_cast<const T*>(&gameCommand) != nullptr;
    }

    void Process(const GameCommand& gameCommand) override { Process(dynamic_cast<const T&>(gameCommand)); }

protected:
    virtual void Process(const T& gameCommand) = 0;
};

} // namespace Orvel::Core::Commands::Base
