/*
 * Carries one mission's description as a value without setters, filled in completely by its
 * constructor.
 */
#pragma once

#include "Core/Orvel.Core.State/Config/MissionType.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Data {

// A mission still to be collected, as the mission table describes it: Value is the target count.
class AddMissionData final {
public:
    // Level, value and reward are neighbouring integers of one type, so swapped arguments still
    // compile; keep the order in every call.
    AddMissionData(std::string id, Config::MissionType type, std::int32_t level,
                   std::int32_t value, std::int32_t reward, StateData::Currency currency)
        : _id(std::move(id)), _type(type), _level(level), _value(value), _reward(reward), _currency(currency) {}

    const std::string& Id() const { return _id; }
    Config::MissionType Type() const { return _type; }
    std::int32_t Level() const { return _level; }
    std::int32_t Value() const { return _value; }
    std::int32_t Reward() const { return _reward; }
    StateData::Currency Currency() const { return _currency; }

    // Compares all six fields, not just the id: the same mission with rewards of 10 and 20 is
    // unequal.
    bool operator==(const AddMissionData&) const = default;

private:
    // Id returns a reference to this string, so it must not outlive the object.
    std::string _id;
    Config::MissionType _type;
    std::int32_t _level;
    std::int32_t _value;
    std::int32_t _reward;
    StateData::Currency _currency;
};

} // namespace GameCore::Data
