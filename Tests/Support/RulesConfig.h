#pragma once

#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"

#include <memory>
#include <string>

namespace Tests::Support {

// A small configuration whose figures the rule tests can work out by hand:
// - location 1 "mine": 4 x 5 field, 6 powered, merges below level 5, box of level 1 every 30 s;
//   location 2 "deep": 5 x 5, 8 powered, below level 8, level-2 boxes every 20 s, costs 1000 and
//   needs level 4; there is no location 3;
// - miners "m1".."m9" of levels 1..9 earning 1.5, 2.0, then the level per second, priced 100 per
//   level with a multiplier of 1.5, 10 gems per level, a money bonus of 5 per level;
// - one flying bonus per kind ("b_" + kind), three upgrades (money, gems, ads), missions
//   "1" (create level 2, twice, 7 gems), "2" (plug in level 1, once, 3) and "3" (create level 2,
//   shadowed by "1"), two wheel prizes.
inline Orvel::Core::Network::Helpers::ConfigSummary RulesSummary() {
    using namespace Orvel::Core::Network::Helpers;
    using Orvel::Core::State::Config::MissionType;
    using Orvel::Core::State::Data::BoostType;
    using Orvel::Core::State::Data::Currency;

    ConfigSummary summary;
    summary.Config = ConfigData{3600, 5, 20, 3, 7200, 50, 5};
    summary.Locations.emplace();
    summary.Locations->Set(1, LocationData{1, "mine", 6, 4, 5, 5, 1, 30, 0.0, 1});
    summary.Locations->Set(2, LocationData{2, "deep", 8, 5, 5, 8, 2, 20, 1000.0, 4});
    summary.Miners.emplace();
    for (int level = 1; level <= 9; ++level) {
        const double earning = level == 1 ? 1.5 : level == 2 ? 2.0 : level;
        summary.Miners->Set(level, MinerData{level, "m" + std::to_string(level), earning, 100.0 * level, 1.5f,
                                             10 * level, 5.0 * level, 1, level, level});
    }
    summary.Bonuses = BonusesData{
        {"b_power_up", BoostType::PowerUp, 60, 2},   {"b_box_filling", BoostType::BoxFilling, 60, 10},
        {"b_power_all", BoostType::PowerAll, 30, 1}, {"b_time_rewind", BoostType::TimeRewind, 0, 60},
        {"b_box_upgrade", BoostType::BoxUpgrade, 60, 1}, {"b_gems", BoostType::Gems, 0, 5},
        {"b_money", BoostType::Money, 0, 0},         {"b_miners", BoostType::Miners, 0, 3},
        {"b_slots", BoostType::Slots, 60, 1},        {"b_no_ads", BoostType::NoAds, 60, 1},
        {"b_box_upgrade_instant", BoostType::BoxUpgradeInstant, 0, 1},
    };
    summary.Upgrades = UpgradesData{{"u_money", 100, Currency::Money, BoostType::PowerUp, 60, 1},
                                    {"u_gems", 30, Currency::Gems, BoostType::PowerUp, 60, 2},
                                    {"u_ads", 0, Currency::Ads, BoostType::PowerAll, 30, 1}};
    summary.Missions = MissionsData{{1, MissionType::Create, 2, 2, 7, Currency::Money},
                                    {2, MissionType::PlugIn, 1, 1, 3, Currency::Gems},
                                    {3, MissionType::Create, 2, 1, 100, Currency::Gems}};
    summary.Wheel = WheelData{{"w_gems", BoostType::Gems, 0, 5}, {"w_power", BoostType::PowerUp, 60, 1}};
    summary.IAPs = IAPsData{{"pack", 100, 0.99}};
    summary.Subscription = SubscriptionData{{BoostType::NoAds, 1}};
    return summary;
}

inline std::shared_ptr<Orvel::Core::State::Config::GameConfig> RulesConfig() {
    return Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(RulesSummary());
}

// The rules configuration whose shop sells m1 for money from the start, and m3 for gems from
// level 3, for an advertisement from 5 and for money from 7, and nothing else.
inline std::shared_ptr<Orvel::Core::State::Config::GameConfig> ShopRulesConfig() {
    auto summary = RulesSummary();
    for (auto& [level, miner] : *summary.Miners) {
        miner.UnlockLevel = miner.UnlockLevelAds = miner.UnlockLevelGems = 100;
    }
    auto& m1 = *summary.Miners->Find(1);
    m1.UnlockLevel = m1.UnlockLevelAds = m1.UnlockLevelGems = 1;
    auto& m3 = *summary.Miners->Find(3);
    m3.UnlockLevelGems = 3;
    m3.UnlockLevelAds = 5;
    m3.UnlockLevel = 7;
    return Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary);
}

} // namespace Tests::Support
