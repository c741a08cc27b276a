#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::Network::Data {

// The player's whole saved state as the backend sends it at launch. Times are 64-bit ticks.
// A part or collection the backend leaves out or sends as null is empty here and is skipped when
// the snapshot is applied.

struct PlayerState {
    double Money = 0;
    std::int32_t Gems = 0;
    std::int64_t LastUpdate = 0;
};

struct PlayerSlotsState {
    std::int32_t Level = 0;
};

struct PlayerMinersState {
    // Slot number -> miner level; level 0 is an empty slot.
    std::optional<Common::Utils::OrderedMap<std::int32_t, std::int32_t>> Miners;
    std::int32_t MaxLevelAchieved = 0;
};

struct PlayerBoxState {
    std::int64_t SpawnTime = 0;
};

struct PlayerShopState {
    // Miner level -> times bought for money.
    std::optional<Common::Utils::OrderedMap<std::int32_t, std::int32_t>> BoughtCount;
};

struct BonusState {
    State::Data::BoostType BoostType = State::Data::BoostType::Null;
    std::int64_t ActiveTill = 0;
    std::int32_t Power = 0;
};

struct PlayerBonusesState {
    std::optional<std::vector<BonusState>> Bonuses;
};

struct PlayerFreeGemState {
    std::int64_t UnlockTime = 0;
};

struct PlayerMissionsState {
    // Mission id -> progress count.
    std::optional<Common::Utils::OrderedMap<std::string, std::int32_t>> Stats;
    std::optional<std::vector<std::string>> Collected;
};

struct PlayerSubscriptionState {
    std::int64_t ActiveTill = 0;
};

struct GameState {
    std::int64_t Time = 0;
    std::optional<std::string> ReferralCode;
    std::int32_t Referrals = 0;
    std::int32_t ReferralRewards = 0;
    std::optional<PlayerState> Player;
    std::optional<PlayerSlotsState> Slots;
    std::optional<PlayerMinersState> Miners;
    std::optional<PlayerBoxState> Box;
    std::optional<PlayerShopState> Shop;
    std::optional<PlayerBonusesState> Bonuses;
    std::optional<PlayerFreeGemState> FreeGem;
    std::optional<PlayerMissionsState> Missions;
    std::optional<PlayerSubscriptionState> Subscription;
};

void Describe(Json::RecordSchema<PlayerState>& schema);
void Describe(Json::RecordSchema<PlayerSlotsState>& schema);
void Describe(Json::RecordSchema<PlayerMinersState>& schema);
void Describe(Json::RecordSchema<PlayerBoxState>& schema);
void Describe(Json::RecordSchema<PlayerShopState>& schema);
void Describe(Json::RecordSchema<BonusState>& schema);
void Describe(Json::RecordSchema<PlayerBonusesState>& schema);
void Describe(Json::RecordSchema<PlayerFreeGemState>& schema);
void Describe(Json::RecordSchema<PlayerMissionsState>& schema);
void Describe(Json::RecordSchema<PlayerSubscriptionState>& schema);
void Describe(Json::RecordSchema<GameState>& schema);

} // namespace Orvel::Core::Network::Data
