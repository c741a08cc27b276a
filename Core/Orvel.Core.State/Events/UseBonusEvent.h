#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/Orvel.Core.State/Data/BoostType.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// A bonus was applied; Bonus is the id of the record now held, empty for one that acts at once.
class UseBonusEvent final : public Base::GameEvent {
public:
    UseBonusEvent(const std::string& player, Data::BoostType boostType, std::int32_t duration, std::int32_t power, std::optional<std::string> bonus)
        : GameEvent(player), _boostType(boostType), _duration(duration), _power(power), _bonus(std::move(bonus)) {}

    Base::GameEventType Type() const override { return Base::GameEventType::UseBonus; }
    Data::BoostType BoostType() const { return _boostType; }
    std::int32_t Duration() const { return _duration; }
    std::int32_t Power() const { return _power; }
    const std::optional<std::string>& Bonus() const { return _bonus; }

private:
    Data::BoostType _boostType;
    std::int32_t _duration;
    std::int32_t _power;
    std::optional<std::string> _bonus;
};

} // namespace Orvel::Core::State::Events
