/*
 * Reports the end of a held bonus by its kind alone; it carries no record id, so a listener that
 * tracks single records has to find the right one by kind.
 */
#pragma once

#include <string>

#include "Core/Orvel.Core.State/Data/BoostType.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// A held bonus of this kind ended.
class EndBonusEvent final : public Base::GameEvent {
public:
    EndBonusEvent(const std::string& player, Data::BoostType boostType)
        : GameEvent(player), _boostType(boostType) {}

    Base::GameEventType Type() const override { return Base::GameEventType::EndBonus; }
    Data::BoostType BoostType() const { return _boostType; }

private:
    Data::BoostType _boostType;
};

} // namespace Orvel::Core::State::Events
