#pragma once

#include "Core/Orvel.Core.PlayerActions/Base/IPlayerActionExecutor.h"

#include <type_traits>

namespace Orvel::Core::PlayerActions::Base {

// The executor of one action class T. "Applies" is a class test, so an action derived from T is
// accepted too; an action of another class given to CanExecute or Execute throws std::bad_cast.
template <typename T>
class PlayerActionExecutor : public IPlayerActionExecutor {
    static_assert(std::is_base_of_v<PlayerAction, T>);

public:
    bool AppliesTo(const PlayerAction& playerAction) const override {
        return dynamic_cast<const T*>(&playerAction) != nullptr;
    }

    bool CanExecute(const PlayerAction& playerAction) override {
        return CanExecute(dynamic_cast<const T&>(playerAction));
    }

    void Execute(const PlayerAction& playerAction) override {
        Execute(dynamic_cast<const T&>(playerAction));
    }

protected:
    virtual bool CanExecute(const T& playerAction) = 0;
    virtual void Execute(const T& playerAction) = 0;
};

} // namespace Orvel::Core::PlayerActions::Base
