#pragma once

#include <cstdint>

namespace GameCore::Data {

// The merge field's geometry: slots 0 to Powered - 1 earn money, and MaxLevel is the location's
// highest miner level.
class RelocateData final {
public:
    RelocateData(std::int32_t width, std::int32_t height, std::int32_t powered, std::int32_t maxLevel)
        : _width(width), _height(height), _powered(powered), _maxLevel(maxLevel) {}

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    std::int32_t Powered() const { return _powered; }
    std::int32_t MaxLevel() const { return _maxLevel; }
    // 32-bit product, wrapping like the rest of the game's int arithmetic.
    std::int32_t Total() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(_width) * static_cast<std::uint32_t>(_height));
    }

    bool operator==(const RelocateData&) const = default;

private:
    std::int32_t _width;
    std::int32_t _height;
    std::int32_t _powered;
    std::int32_t _maxLevel;
};

} // namespace GameCore::Data
