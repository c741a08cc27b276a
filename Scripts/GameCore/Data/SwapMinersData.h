#pragma once

#include <cstdint>

namespace GameCore::Data {

// The contents of two slots were exchanged.
class SwapMinersData final {
public:
    SwapMinersData(std::int32_t slot1, std::int32_t slot2) : _slot1(slot1), _slot2(slot2) {}

    std::int32_t Slot1() const { return _slot1; }
    std::int32_t Slot2() const { return _slot2; }

    bool operator==(const SwapMinersData&) const = default;

private:
    std::int32_t _slot1;
    std::int32_t _slot2;
};

} // namespace GameCore::Data
