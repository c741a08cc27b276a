/*
 * Holds the configuration answer as plain records between reading the JSON and building the game's
 * own tables. ConfigSummary is the root, with one optional per section, and the section aliases
 * choose a map or a vector of entry records. ConfigHelper only reads it. Optional fields can show
 * that a value is absent, while plain numbers start at zero and enums at a fixed default.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Core/Orvel.Core.State/Config/MissionType.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"
#include "Core/Orvel.Core.State/Data/Currency.h"

namespace Orvel::Core::Network::Helpers {

// The game configuration as the backend sends it once per launch. Every section is empty when
// the answer leaves it out or sends null; the mapping into the game's configuration refuses that.

struct ConfigData {
    std::int32_t FreeGemsCooldown = 0;
    std::int32_t FreeGems = 0;
    std::int32_t WheelGemsCost = 0;
    std::int32_t OfflineIncomeMultiplier = 0;
    std::int32_t OfflineTimeLimit = 0;
    std::int32_t ReferralReward = 0;
    std::int32_t BalanceUnlockLevel = 0;
};

// One entry feeds two tables: the miner table takes its level, earnings and prices, and the shop
// table takes the unlock levels when Price is above 0.
struct MinerData {
    std::int32_t Level = 0;
    // The miner's id in both tables; the mapping throws when it has no value.
    std::optional<std::string> Item;
    double Earning = 0;
    double Price = 0;
    float PriceMultiplier = 0;
    std::int32_t PriceInGems = 0;
    // With no value here the mapping passes on 0.0, so an absent bonus and a bonus of 0 end up the
    // same.
    std::optional<double> Bonus;
    std::int32_t UnlockLevel = 0;
    std::int32_t UnlockLevelAds = 0;
    std::int32_t UnlockLevelGems = 0;
};

struct LocationData {
    // Key of the order map, so it must be unique among the locations; a second location with the
    // same Order makes the mapping throw.
    std::int32_t Order = 0;
    // Used as the location's id, so the mapping requires it.
    std::optional<std::string> Name;
    std::int32_t PoweredCellCount = 0;
    std::int32_t DeckWidth = 0;
    std::int32_t DeckHeight = 0;
    std::int32_t MaxMinerLevel = 0;
    std::int32_t MinerLevelSpawn = 0;
    std::int32_t SpawnDelaySeconds = 0;
    double Price = 0;
    std::int32_t MinerLevelRequired = 0;
};

struct UpgradeData {
    std::optional<std::string> Id;
    std::int32_t Price = 0;
    State::Data::Currency Currency = State::Data::Currency::Money;
    State::Data::BoostType Type = State::Data::BoostType::Null;
    std::int32_t Duration = 0;
    std::int32_t Power = 0;
};

struct MissionData {
    // Turned into text by the mapping: 5 becomes "5".
    std::int32_t Id = 0;
    State::Config::MissionType Type = State::Config::MissionType::Create;
    std::int32_t Level = 0;
    std::int32_t Value = 0;
    std::int32_t Reward = 0;
    State::Data::Currency Currency = State::Data::Currency::Money;
};

struct BonusData {
    std::optional<std::string> Id;
    State::Data::BoostType Type = State::Data::BoostType::Null;
    std::int32_t Duration = 0;
    std::int32_t Value = 0;
};

struct WheelItemData {
    std::optional<std::string> Id;
    State::Data::BoostType Type = State::Data::BoostType::Null;
    std::int32_t Duration = 0;
    std::int32_t Power = 0;
};

struct IAPData {
    std::optional<std::string> Id;
    std::int32_t Gems = 0;
    // A double, where the price of an upgrade is a whole number.
    double Price = 0;
};

struct SubscriptionBoostData {
    State::Data::BoostType Type = State::Data::BoostType::Null;
    std::int32_t Value = 0;
};

// The two maps are keyed by decimal integers whose values play no part: each entry carries its
// own level or order.
using MinersData = Common::Utils::OrderedMap<std::int32_t, MinerData>;
using LocationsData = Common::Utils::OrderedMap<std::int32_t, LocationData>;
using UpgradesData = std::vector<UpgradeData>;
using MissionsData = std::vector<MissionData>;
using BonusesData = std::vector<BonusData>;
using WheelData = std::vector<WheelItemData>;
using IAPsData = std::vector<IAPData>;
using SubscriptionData = std::vector<SubscriptionBoostData>;

// A list that is present but has no entries passes the section check; an optional without a value
// stops the whole mapping.
struct ConfigSummary {
    std::optional<ConfigData> Config;
    std::optional<MinersData> Miners;
    std::optional<LocationsData> Locations;
    std::optional<UpgradesData> Upgrades;
    std::optional<MissionsData> Missions;
    std::optional<BonusesData> Bonuses;
    std::optional<WheelData> Wheel;
    std::optional<IAPsData> IAPs;
    std::optional<SubscriptionData> Subscription;
};

// The overloads sit in the namespace of their records, which argument-dependent lookup searches
// because the record is a template argument of the schema. Moved to an unrelated namespace, they
// would no longer be found that way.
void Describe(Json::RecordSchema<ConfigData>& schema);
void Describe(Json::RecordSchema<MinerData>& schema);
void Describe(Json::RecordSchema<LocationData>& schema);
void Describe(Json::RecordSchema<UpgradeData>& schema);
void Describe(Json::RecordSchema<MissionData>& schema);
void Describe(Json::RecordSchema<BonusData>& schema);
void Describe(Json::RecordSchema<WheelItemData>& schema);
void Describe(Json::RecordSchema<IAPData>& schema);
void Describe(Json::RecordSchema<SubscriptionBoostData>& schema);
void Describe(Json::RecordSchema<ConfigSummary>& schema);

} // namespace Orvel::Core::Network::Helpers
