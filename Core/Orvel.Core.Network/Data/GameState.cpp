/*
 * Binds the JSON member names of the saved player state to its structs, one Describe overload per
 * struct. GameState at the end names the whole snapshot, and its nested parts have their own
 * overloads above. The quoted names belong to the backend's format, so renaming a struct member
 * must leave its string as it is.
 */
#include "Core/Orvel.Core.Network/Data/GameState.h"

namespace Orvel::Core::Network::Data {

void Describe(Json::RecordSchema<PlayerState>& schema) {
    schema.Field("Money", &PlayerState::Money)
        .Field("Gems", &PlayerState::Gems)
        .Field("LastUpdate", &PlayerState::LastUpdate);
}

void Describe(Json::RecordSchema<PlayerSlotsState>& schema) {
    schema.Field("Level", &PlayerSlotsState::Level);
}

void Describe(Json::RecordSchema<PlayerMinersState>& schema) {
    schema.Field("Miners", &PlayerMinersState::Miners)
        .Field("MaxLevelAchieved", &PlayerMinersState::MaxLevelAchieved);
}

void Describe(Json::RecordSchema<PlayerBoxState>& schema) {
    schema.Field("SpawnTime", &PlayerBoxState::SpawnTime);
}

void Describe(Json::RecordSchema<PlayerShopState>& schema) {
    schema.Field("BoughtCount", &PlayerShopState::BoughtCount);
}

// The boost kind is named BoostType here, while BoostResponse and the configuration records call
// it Type. ActiveTill is an end moment in ticks, not a length like the Duration of a granted
// boost.
void Describe(Json::RecordSchema<BonusState>& schema) {
    schema.Field("BoostType", &BonusState::BoostType)
        .Field("ActiveTill", &BonusState::ActiveTill)
        .Field("Power", &BonusState::Power);
}

void Describe(Json::RecordSchema<PlayerBonusesState>& schema) {
    schema.Field("Bonuses", &PlayerBonusesState::Bonuses);
}

void Describe(Json::RecordSchema<PlayerFreeGemState>& schema) {
    schema.Field("UnlockTime", &PlayerFreeGemState::UnlockTime);
}

void Describe(Json::RecordSchema<PlayerMissionsState>& schema) {
    schema.Field("Stats", &PlayerMissionsState::Stats)
        .Field("Collected", &PlayerMissionsState::Collected);
}

void Describe(Json::RecordSchema<PlayerSubscriptionState>& schema) {
    schema.Field("ActiveTill", &PlayerSubscriptionState::ActiveTill);
}

// Player through Subscription are optional records, so an absent part can be told from one that
// holds zeros; the two referral counts are plain numbers and cannot show that difference.
void Describe(Json::RecordSchema<GameState>& schema) {
    schema.Field("Time", &GameState::Time)
        .Field("ReferralCode", &GameState::ReferralCode)
        .Field("Referrals", &GameState::Referrals)
        .Field("ReferralRewards", &GameState::ReferralRewards)
        .Field("Player", &GameState::Player)
        .Field("Slots", &GameState::Slots)
        .Field("Miners", &GameState::Miners)
        .Field("Box", &GameState::Box)
        .Field("Shop", &GameState::Shop)
        .Field("Bonuses", &GameState::Bonuses)
        .Field("FreeGem", &GameState::FreeGem)
        .Field("Missions", &GameState::Missions)
        .Field("Subscription", &GameState::Subscription);
}

} // namespace Orvel::Core::Network::Data
