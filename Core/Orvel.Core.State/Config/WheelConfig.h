/*
 * Describes the wheel's prizes as read-only records in a repository keyed by id, each giving a
 * boost type, its length and its power.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/Repository.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::State::Config {

// One wheel prize (a sector of the wheel).
class WheelConfigItem final : public Common::Utils::IRepositoryItem {
public:
    // Duration comes before power, and both are plain integers, so the compiler does not catch a
    // swap.
    WheelConfigItem(std::string id, Data::BoostType type, std::int32_t duration, std::int32_t power)
        : _id(std::move(id)), _type(type), _duration(duration), _power(power) {}

    const std::string& Id() const override { return _id; }
    // Unnamed codes are kept too, so do not assume a known enumerator.
    Data::BoostType Type() const { return _type; }
    // Seconds.
    std::int32_t Duration() const { return _duration; }
    std::int32_t Power() const { return _power; }

private:
    std::string _id;
    Data::BoostType _type;
    std::int32_t _duration;
    std::int32_t _power;
};

class WheelConfig final : public Common::Utils::Repository<WheelConfigItem> {
public:
    WheelConfig() = default;
};

} // namespace Orvel::Core::State::Config
