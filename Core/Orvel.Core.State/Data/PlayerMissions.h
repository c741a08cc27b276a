/*
 * Holds one player's mission progress as a readable base and a modifiable subclass over the same
 * fields, so a change made through the subclass shows at once to code holding the base type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/OrderedMap.h"

namespace Orvel::Core::State::Data {

// Mission progress by mission id, and the missions already rewarded.
class PlayerMissions : public Common::Utils::IRepositoryItem {
public:
    using CountById = Common::Utils::OrderedMap<std::string, std::int32_t>;

    const std::string& Id() const override { return _id; }
    const CountById& Stats() const { return _stats; }
    const std::vector<std::string>& Collected() const { return _collected; }

protected:
    explicit PlayerMissions(std::string id) : _id(std::move(id)) {}

    std::string _id;
    CountById _stats;
    // A plain vector keeps the order of adding and accepts duplicates, so the code that adds an id
    // decides whether it is already there.
    std::vector<std::string> _collected;
};

class ModifiablePlayerMissions final : public PlayerMissions {
public:
    explicit ModifiablePlayerMissions(std::string id) : PlayerMissions(std::move(id)) {}

    using PlayerMissions::Collected;
    using PlayerMissions::Stats;
    // The using declarations above keep the const getters visible; without them these overloads
    // would hide those of the base class.
    CountById& Stats() { return _stats; }
    std::vector<std::string>& Collected() { return _collected; }
};

} // namespace Orvel::Core::State::Data
