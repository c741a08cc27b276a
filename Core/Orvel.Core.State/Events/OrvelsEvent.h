/*
 * Describes one finished merge in a single message, so a listener can take away the used miners
 * and show the new one together.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// A merge made NewMiner on Slot from the Merged miners (the first slot's, then the second's).
class OrvelsEvent final : public Base::GameEvent {
public:
    // The caller works out maxLevelIncreased and the order of merged; both are stored unchecked.
    // The id and the list are moved in, so temporaries are not copied.
    OrvelsEvent(const std::string& player, std::string newMiner, std::int32_t slot, bool maxLevelIncreased,
                std::vector<std::string> merged)
        : GameEvent(player), _newMiner(std::move(newMiner)), _slot(slot),
          _maxLevelIncreased(maxLevelIncreased), _merged(std::move(merged)) {}

    Base::GameEventType Type() const override { return Base::GameEventType::Orvels; }
    const std::string& NewMiner() const { return _newMiner; }
    std::int32_t Slot() const { return _slot; }
    bool MaxLevelIncreased() const { return _maxLevelIncreased; }
    const std::vector<std::string>& Merged() const { return _merged; }

private:
    std::string _newMiner;
    std::int32_t _slot;
    bool _maxLevelIncreased;
    std::vector<std::string> _merged;
};

} // namespace Orvel::Core::State::Events
