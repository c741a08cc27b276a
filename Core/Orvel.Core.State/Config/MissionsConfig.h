/*
 * Describes missions as read-only records in a repository keyed by id; progress is not kept here,
 * only the goal and the reward.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/Repository.h"
#include "Core/Orvel.Core.State/Config/MissionType.h"
#include "Core/Orvel.Core.State/Data/Currency.h"

namespace Orvel::Core::State::Config {

// One mission: reach Value events of its type at its miner level to collect Reward.
class MissionsConfigItem final : public Common::Utils::IRepositoryItem {
public:
    // Level, value and reward are neighbours of one type, so a swap compiles. For example, Create,
    // 3, 10, 5, Gems means that ten miners of level 3 must appear to earn 5 gems.
    MissionsConfigItem(std::string id, MissionType type, std::int32_t level, std::int32_t value, std::int32_t reward,
                       Data::Currency currency)
        : _id(std::move(id)), _type(type), _level(level), _value(value), _reward(reward), _currency(currency) {}

    // The decimal text of the backend's integer id.
    const std::string& Id() const override { return _id; }
    MissionType Type() const { return _type; }
    std::int32_t Level() const { return _level; }
    // The count to reach, not a sum of money.
    std::int32_t Value() const { return _value; }
    std::int32_t Reward() const { return _reward; }
    // Gives Reward its unit; the number alone does not tell money from gems.
    Data::Currency Currency() const { return _currency; }

private:
    std::string _id;
    MissionType _type;
    std::int32_t _level;
    std::int32_t _value;
    std::int32_t _reward;
    Data::Currency _currency;
};

class MissionsConfig final : public Common::Utils::Repository<MissionsConfigItem> {
public:
    MissionsConfig() = default;
};

} // namespace Orvel::Core::State::Config
