/*
 * Names the JSON members of the configuration answer. ConfigSummary lists the sections, and the
 * overloads before it describe the constants and the entry types those sections hold. Absent
 * sections and ids are not refused here but later, in ConfigHelper. A new setting therefore takes
 * a struct member, a Field line here and its use in ConfigHelper.
 */
#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"

namespace Orvel::Core::Network::Helpers {

void Describe(Json::RecordSchema<ConfigData>& schema) {
    schema.Field("FreeGemsCooldown", &ConfigData::FreeGemsCooldown)
        .Field("FreeGems", &ConfigData::FreeGems)
        .Field("WheelGemsCost", &ConfigData::WheelGemsCost)
        .Field("OfflineIncomeMultiplier", &ConfigData::OfflineIncomeMultiplier)
        .Field("OfflineTimeLimit", &ConfigData::OfflineTimeLimit)
        .Field("ReferralReward", &ConfigData::ReferralReward)
        .Field("BalanceUnlockLevel", &ConfigData::BalanceUnlockLevel);
}

// Item is the miner's id as text, not a nested object. The three unlock levels sit beside the
// other miner values here and are split off into the shop table later.
void Describe(Json::RecordSchema<MinerData>& schema) {
    schema.Field("Level", &MinerData::Level)
        .Field("Item", &MinerData::Item)
        .Field("Earning", &MinerData::Earning)
        .Field("Price", &MinerData::Price)
        .Field("PriceMultiplier", &MinerData::PriceMultiplier)
        .Field("PriceInGems", &MinerData::PriceInGems)
        .Field("Bonus", &MinerData::Bonus)
        .Field("UnlockLevel", &MinerData::UnlockLevel)
        .Field("UnlockLevelAds", &MinerData::UnlockLevelAds)
        .Field("UnlockLevelGems", &MinerData::UnlockLevelGems);
}

// Order is a member of its own because the key under which a location sits in the answer plays no
// part in the mapping.
void Describe(Json::RecordSchema<LocationData>& schema) {
    schema.Field("Order", &LocationData::Order)
        .Field("Name", &LocationData::Name)
        .Field("PoweredCellCount", &LocationData::PoweredCellCount)
        .Field("DeckWidth", &LocationData::DeckWidth)
        .Field("DeckHeight", &LocationData::DeckHeight)
        .Field("MaxMinerLevel", &LocationData::MaxMinerLevel)
        .Field("MinerLevelSpawn", &LocationData::MinerLevelSpawn)
        .Field("SpawnDelaySeconds", &LocationData::SpawnDelaySeconds)
        .Field("Price", &LocationData::Price)
        .Field("MinerLevelRequired", &LocationData::MinerLevelRequired);
}

void Describe(Json::RecordSchema<UpgradeData>& schema) {
    schema.Field("Id", &UpgradeData::Id)
        .Field("Price", &UpgradeData::Price)
        .Field("Currency", &UpgradeData::Currency)
        .Field("Type", &UpgradeData::Type)
        .Field("Duration", &UpgradeData::Duration)
        .Field("Power", &UpgradeData::Power);
}

// Id is bound to an integer here, whereas the other records with an Id hold optional text.
void Describe(Json::RecordSchema<MissionData>& schema) {
    schema.Field("Id", &MissionData::Id)
        .Field("Type", &MissionData::Type)
        .Field("Level", &MissionData::Level)
        .Field("Value", &MissionData::Value)
        .Field("Reward", &MissionData::Reward)
        .Field("Currency", &MissionData::Currency);
}

// The last number is called Value here and in the subscription entries, but Power in upgrades and
// wheel items, so these similar records cannot share one list of names.
void Describe(Json::RecordSchema<BonusData>& schema) {
    schema.Field("Id", &BonusData::Id)
        .Field("Type", &BonusData::Type)
        .Field("Duration", &BonusData::Duration)
        .Field("Value", &BonusData::Value);
}

void Describe(Json::RecordSchema<WheelItemData>& schema) {
    schema.Field("Id", &WheelItemData::Id)
        .Field("Type", &WheelItemData::Type)
        .Field("Duration", &WheelItemData::Duration)
        .Field("Power", &WheelItemData::Power);
}

void Describe(Json::RecordSchema<IAPData>& schema) {
    schema.Field("Id", &IAPData::Id).Field("Gems", &IAPData::Gems).Field("Price", &IAPData::Price);
}

void Describe(Json::RecordSchema<SubscriptionBoostData>& schema) {
    schema.Field("Type", &SubscriptionBoostData::Type).Field("Value", &SubscriptionBoostData::Value);
}

// Config is a single record, Miners and Locations are maps with integer keys, and the remaining
// six are lists, so the JSON under each name must have that shape.
void Describe(Json::RecordSchema<ConfigSummary>& schema) {
    schema.Field("Config", &ConfigSummary::Config)
        .Field("Miners", &ConfigSummary::Miners)
        .Field("Locations", &ConfigSummary::Locations)
        .Field("Upgrades", &ConfigSummary::Upgrades)
        .Field("Missions", &ConfigSummary::Missions)
        .Field("Bonuses", &ConfigSummary::Bonuses)
        .Field("Wheel", &ConfigSummary::Wheel)
        .Field("IAPs", &ConfigSummary::IAPs)
        .Field("Subscription", &ConfigSummary::Subscription);
}

} // namespace Orvel::Core::Network::Helpers
