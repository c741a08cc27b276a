/*
 * Reports the location level alone; the field's width, height and powered slots travel in
 * RelocateEvent, so a listener that redraws the field needs that event too.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// The new location level.
class UpdateSlotsLevelEvent final : public Base::GameEvent {
public:
    UpdateSlotsLevelEvent(const std::string& player, std::int32_t level)
        : GameEvent(player), _level(level) {}

    Base::GameEventType Type() const override { return Base::GameEventType::UpdateSlotsLevel; }
    std::int32_t Level() const { return _level; }

private:
    std::int32_t _level;
};

} // namespace Orvel::Core::State::Events
