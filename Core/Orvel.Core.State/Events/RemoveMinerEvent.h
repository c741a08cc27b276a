/*
 * Reports a removal with both the miner id and the slot, because by the time it is raised the slot
 * may no longer lead a listener to that miner.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// A miner left the field.
class RemoveMinerEvent final : public Base::GameEvent {
public:
    RemoveMinerEvent(const std::string& player, std::string miner, std::int32_t slot)
        : GameEvent(player), _miner(std::move(miner)), _slot(slot) {}

    Base::GameEventType Type() const override { return Base::GameEventType::RemoveMiner; }
    const std::string& Miner() const { return _miner; }
    std::int32_t Slot() const { return _slot; }

private:
    std::string _miner;
    std::int32_t _slot;
};

} // namespace Orvel::Core::State::Events
