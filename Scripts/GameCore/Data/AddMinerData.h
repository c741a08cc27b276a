#pragma once

#include "Core/Orvel.Core.State/Enums/MinerSource.h"

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Data {

// A miner that appears on the field: its id, its configuration id (Name) and level, where it came
// from and its slot. IsMaxLevel: its level is the current location's highest.
class AddMinerData final {
public:
    AddMinerData(std::string id, std::string name, std::int32_t level, Orvel::Core::State::Enums::MinerSource source,
                 std::int32_t slot, bool isMaxLevel)
        : _id(std::move(id)), _name(std::move(name)), _level(level), _source(source), _slot(slot),
          _isMaxLevel(isMaxLevel) {}

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    std::int32_t Level() const { return _level; }
    Orvel::Core::State::Enums::MinerSource Source() const { return _source; }
    std::int32_t Slot() const { return _slot; }
    bool IsMaxLevel() const { return _isMaxLevel; }

    bool operator==(const AddMinerData&) const = default;

private:
    std::string _id;
    std::string _name;
    std::int32_t _level;
    Orvel::Core::State::Enums::MinerSource _source;
    std::int32_t _slot;
    bool _isMaxLevel;
};

} // namespace GameCore::Data
