#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// A mission's new progress count. It has no kind code of its own.
class AddStatsEvent final : public Base::GameEvent {
public:
    AddStatsEvent(const std::string& player, std::string id, std::int32_t value)
        : GameEvent(player), _id(std::move(id)), _value(value) {}

    const std::string& Id() const { return _id; }
    std::int32_t Value() const { return _value; }

private:
    std::string _id;
    std::int32_t _value;
};

} // namespace Orvel::Core::State::Events
