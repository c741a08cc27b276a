/*
 * Maps the backend's configuration records into the tables of one GameConfig. GetConfig takes the
 * sections one by one, refuses an absent one, hands each list to its own mapper and moves the
 * finished tables into the result. The mappers keep no state between calls and lean on small
 * helpers that refuse a missing id or a repeated level. A failure at any step leaves by exception
 * before the result is built, so the caller gets a complete configuration or none.
 */
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"

#include "Core/Common.Utils/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvel::Core::Network::Helpers {

namespace {

using LevelMap = Common::Utils::OrderedMap<std::int32_t, std::string>;

// Every location gets the same box tap speed-up and every box the same random chance, whatever
// the answer holds.
constexpr std::int32_t ClickSpeedUp = 1;
constexpr std::int32_t RandomBoxChance = 10;

// Returns a reference into the caller's optional, without a copy, so the summary must outlive its
// use.
template <typename T>
const T& Section(const std::optional<T>& section, const char* name) {
    if (!section) {
        throw std::invalid_argument(std::string("The configuration has no ") + name + " section");
    }
    return *section;
}

const std::string& IdOf(const std::optional<std::string>& id, const char* table) {
    if (!id) {
        throw std::invalid_argument(std::string("An item of the ") + table + " table has no id");
    }
    return *id;
}

// A key that TryAdd refuses becomes an exception, so two entries with level 3 fail with "Key: 3"
// instead of one silently hiding the other.
void AddLevel(LevelMap& map, std::int32_t level, const std::string& id) {
    if (!map.TryAdd(level, id)) {
        throw std::invalid_argument(
            "An item with the same key has already been added. Key: " + std::to_string(level));
    }
}

} // namespace

// Sections are checked as they are reached, not all up front: with a repeated location order and
// no Miners section, the location error is the one thrown.
std::shared_ptr<State::Config::GameConfig> ConfigHelper::GetConfig(const ConfigSummary& config) {
    const ConfigData& constants = Section(config.Config, "Config");
    auto locations = GetLocationConfig(Section(config.Locations, "Locations"));
    auto miners = GetMinerConfig(Section(config.Miners, "Miners"));
    // Section has already thrown on an absent Miners in the step above, so this plain dereference
    // depends on that order. The shop is a second table drawn from the same miners.
    auto shop = GetMinerShopConfig(*config.Miners);
    auto bonuses = GetBonusConfig(Section(config.Bonuses, "Bonuses"));
    auto upgrades = GetUpgradesConfig(Section(config.Upgrades, "Upgrades"));
    auto missions = GetMissionsConfig(Section(config.Missions, "Missions"));
    auto wheel = GetWheelConfig(Section(config.Wheel, "Wheel"));
    auto iaps = GetIAPConfig(Section(config.IAPs, "IAPs"));
    auto subscription = GetSubscriptionConfig(Section(config.Subscription, "Subscription"));
    // The constants go in by position and share one integer type, so swapping two of them would
    // still compile.
    return std::make_shared<State::Config::GameConfig>(constants.FreeGemsCooldown, constants.FreeGems,
        constants.WheelGemsCost, constants.OfflineIncomeMultiplier, constants.OfflineTimeLimit,
        constants.ReferralReward, constants.BalanceUnlockLevel, std::move(locations), std::move(miners),
        std::move(shop), std::move(bonuses), std::move(upgrades), std::move(missions), std::move(wheel),
        std::move(iaps), std::move(subscription));
}

// Items are collected first because the table takes the finished order map in its constructor;
// they are added once it exists. Name serves as the id, and the map's key in the answer is ignored
// in favour of Order.
std::shared_ptr<State::Config::LocationConfig> ConfigHelper::GetLocationConfig(const LocationsData& data) {
    std::vector<std::shared_ptr<State::Config::LocationConfigItem>> items;
    items.reserve(data.Count());
    LevelMap byLevel;
    for (const auto& [key, location] : data) {
        const std::string& id = IdOf(location.Name, "location");
        items.push_back(std::make_shared<State::Config::LocationConfigItem>(id, location.PoweredCellCount,
            location.DeckWidth, location.DeckHeight, location.MaxMinerLevel, location.MinerLevelSpawn,
            location.SpawnDelaySeconds, ClickSpeedUp, location.Price, location.MinerLevelRequired));
        AddLevel(byLevel, location.Order, id);
    }
    auto table = std::make_shared<State::Config::LocationConfig>(std::move(byLevel));
    for (auto& item : items) {
        table->Add(std::move(item));
    }
    return table;
}

// Works in the same two passes as the locations, with Level as the map key. An absent Bonus
// becomes 0.0.
std::shared_ptr<State::Config::MinerConfig> ConfigHelper::GetMinerConfig(const MinersData& data) {
    std::vector<std::shared_ptr<State::Config::MinerConfigItem>> items;
    items.reserve(data.Count());
    LevelMap byLevel;
    for (const auto& [key, miner] : data) {
        const std::string& id = IdOf(miner.Item, "miner");
        items.push_back(std::make_shared<State::Config::MinerConfigItem>(id, miner.Level, miner.Earning, miner.Price,
            miner.PriceMultiplier, miner.PriceInGems, miner.Bonus.value_or(0.0)));
        AddLevel(byLevel, miner.Level, id);
    }
    auto table = std::make_shared<State::Config::MinerConfig>(std::move(byLevel), RandomBoxChance);
    for (auto& item : items) {
        table->Add(std::move(item));
    }
    return table;
}

// Prices of 0, 50 and 120 give two shop items. The price test is written as a negation because any
// comparison with NaN is false, so NaN is skipped along with zero and negative prices.
std::shared_ptr<State::Config::MinerShopConfig> ConfigHelper::GetMinerShopConfig(const MinersData& data) {
    auto table = std::make_shared<State::Config::MinerShopConfig>();
    for (const auto& [key, miner] : data) {
        // Free kinds (and a price that is not a number) are not sold.
        if (!(miner.Price > 0.0)) {
            continue;
        }
        const std::string& id = IdOf(miner.Item, "miner");
        // The miner's id fills both of the first two arguments, so the shop item is given the same
        // id as its miner.
        table->Add(std::make_shared<State::Config::MinerShopConfigItem>(
            id, id, miner.UnlockLevel, miner.UnlockLevelAds, miner.UnlockLevelGems));
    }
    return table;
}

std::shared_ptr<State::Config::BonusConfig> ConfigHelper::GetBonusConfig(const BonusesData& data) {
    auto table = std::make_shared<State::Config::BonusConfig>();
    for (const auto& bonus : data) {
        table->Add(std::make_shared<State::Config::BonusConfigItem>(
            IdOf(bonus.Id, "bonus"), bonus.Type, bonus.Duration, bonus.Value));
    }
    return table;
}

std::shared_ptr<State::Config::UpgradesConfig> ConfigHelper::GetUpgradesConfig(const UpgradesData& data) {
    auto table = std::make_shared<State::Config::UpgradesConfig>();
    for (const auto& upgrade : data) {
        table->Add(std::make_shared<State::Config::UpgradesConfigItem>(IdOf(upgrade.Id, "upgrade"), upgrade.Price,
            upgrade.Currency, upgrade.Type, upgrade.Duration, upgrade.Power));
    }
    return table;
}

// Mission ids arrive as numbers and become decimal text, 12 giving "12"; the saved progress in
// PlayerMissionsState is keyed by string ids too. There is no id check because a plain integer has
// no empty state.
std::shared_ptr<State::Config::MissionsConfig> ConfigHelper::GetMissionsConfig(const MissionsData& data) {
    auto table = std::make_shared<State::Config::MissionsConfig>();
    for (const auto& mission : data) {
        table->Add(std::make_shared<State::Config::MissionsConfigItem>(std::to_string(mission.Id), mission.Type,
            mission.Level, mission.Value, mission.Reward, mission.Currency));
    }
    return table;
}

std::shared_ptr<State::Config::WheelConfig> ConfigHelper::GetWheelConfig(const WheelData& data) {
    auto table = std::make_shared<State::Config::WheelConfig>();
    for (const auto& item : data) {
        table->Add(std::make_shared<State::Config::WheelConfigItem>(
            IdOf(item.Id, "wheel"), item.Type, item.Duration, item.Power));
    }
    return table;
}

std::shared_ptr<State::Config::IAPConfig> ConfigHelper::GetIAPConfig(const IAPsData& data) {
    auto table = std::make_shared<State::Config::IAPConfig>();
    for (const auto& pack : data) {
        table->Add(std::make_shared<State::Config::IAPConfigItem>(IdOf(pack.Id, "store pack"), pack.Gems, pack.Price));
    }
    return table;
}

// Entries carry no id, unlike those of the other tables, and are added by value rather than
// through a shared pointer.
std::shared_ptr<State::Config::SubscriptionConfig> ConfigHelper::GetSubscriptionConfig(const SubscriptionData& data) {
    auto table = std::make_shared<State::Config::SubscriptionConfig>();
    for (const auto& boost : data) {
        table->Add(State::Config::SubscriptionConfigItem(boost.Type, boost.Value));
    }
    return table;
}

} // namespace Orvel::Core::Network::Helpers
