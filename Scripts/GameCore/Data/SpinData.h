#pragma once

#include <cstdint>

namespace GameCore::Data {

// The wheel's result: Id is the 0-based position of the won item in the wheel table.
class SpinData final {
public:
    explicit SpinData(std::int32_t id) : _id(id) {}

    std::int32_t Id() const { return _id; }

    bool operator==(const SpinData&) const = default;

private:
    std::int32_t _id;
};

} // namespace GameCore::Data
