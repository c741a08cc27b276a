#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GameCore::Data {

// A merge: the new miner's id and level, the slot it stands on, and the two consumed miner ids
// (the source slot's first).
class OrvelsData final {
public:
    OrvelsData(std::string id, std::int32_t level, std::int32_t slot, std::vector<std::string> merged,
               bool maxLevelIncreased, bool isMaxLevel)
        : _id(std::move(id)), _level(level), _slot(slot), _merged(std::move(merged)),
          _maxLevelIncreased(maxLevelIncreased), _isMaxLevel(isMaxLevel) {}

    const std::string& Id() const { return _id; }
    std::int32_t Level() const { return _level; }
    std::int32_t Slot() const { return _slot; }
    const std::vector<std::string>& Merged() const { return _merged; }
    bool MaxLevelIncreased() const { return _maxLevelIncreased; }
    bool IsMaxLevel() const { return _isMaxLevel; }

    bool operator==(const OrvelsData&) const = default;

private:
    std::string _id;
    std::int32_t _level;
    std::int32_t _slot;
    std::vector<std::string> _merged;
    bool _maxLevelIncreased;
    bool _isMaxLevel;
};

} // namespace GameCore::Data
