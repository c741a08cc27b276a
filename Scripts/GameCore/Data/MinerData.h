#pragma once

#include <cstdint>

namespace GameCore::Data {

// A miner level shown by the roulette.
class MinerData final {
public:
    explicit MinerData(std::int32_t level) : _level(level) {}

    std::int32_t Level() const { return _level; }

    bool operator==(const MinerData&) const = default;

private:
    std::int32_t _level;
};

} // namespace GameCore::Data
