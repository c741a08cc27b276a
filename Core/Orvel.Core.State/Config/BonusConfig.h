/*
 * Describes the flying bonuses as read-only records in a repository keyed by their string id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/Repository.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::State::Config {

// One flying bonus; Value is the power handed to the bonus appliers.
class BonusConfigItem final : public Common::Utils::IRepositoryItem {
public:
    // Values are stored as given, with no range check, so a zero or negative duration is kept.
    BonusConfigItem(std::string id, Data::BoostType type, std::int32_t duration, std::int32_t value)
        : _id(std::move(id)), _type(type), _duration(duration), _value(value) {}

    const std::string& Id() const override { return _id; }
    // May hold a code without a named enumerator, so a switch over it needs a default.
    Data::BoostType Type() const { return _type; }
    // Seconds.
    std::int32_t Duration() const { return _duration; }
    std::int32_t Value() const { return _value; }

private:
    // Set by the constructor alone; a record has no setters.
    std::string _id;
    Data::BoostType _type;
    std::int32_t _duration;
    std::int32_t _value;
};

class BonusConfig final : public Common::Utils::Repository<BonusConfigItem> {
public:
    BonusConfig() = default;
};

} // namespace Orvel::Core::State::Config
