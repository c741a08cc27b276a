/*
 * Pairs a statistic's id with its count in a value without setters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Data {

// A mission statistic's current count.
class AddStatsData final {
public:
    AddStatsData(std::string id, std::int32_t value) : _id(std::move(id)), _value(value) {}

    const std::string& Id() const { return _id; }
    std::int32_t Value() const { return _value; }

    // Both fields must match: one id with counts 3 and 4 is unequal.
    bool operator==(const AddStatsData&) const = default;

private:
    std::string _id;
    std::int32_t _value;
};

} // namespace GameCore::Data
