/*
 * Tells listeners in one message which miner was placed, on which slot and from which source, so
 * they need not read the field to show it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Enums/MinerSource.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// A miner was placed on the field.
class AddMinerEvent final : public Base::GameEvent {
public:
    // The miner id is taken by value and moved in, so a temporary is not copied.
    AddMinerEvent(const std::string& player, std::string miner, Enums::MinerSource source, std::int32_t slot)
        : GameEvent(player), _miner(std::move(miner)), _source(source), _slot(slot) {}

    Base::GameEventType Type() const override { return Base::GameEventType::AddMiner; }
    const std::string& Miner() const { return _miner; }
    Enums::MinerSource Source() const { return _source; }
    std::int32_t Slot() const { return _slot; }

private:
    std::string _miner;
    Enums::MinerSource _source;
    std::int32_t _slot;
};

} // namespace Orvel::Core::State::Events
