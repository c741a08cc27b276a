#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"
#include "Core/Orvel.Core.State/Enums/MinerSource.h"

namespace Orvel::Core::Network::Data {

// A miner the backend placed on the field.
struct MinerResponse {
    std::string Config;
    std::int32_t Slot = 0;
    State::Enums::MinerSource Source = State::Enums::MinerSource::Common;
};

// A boost the backend granted; Duration in seconds.
struct BoostResponse {
    State::Data::BoostType Type = State::Data::BoostType::Null;
    std::int32_t Duration = 0;
    std::int32_t Power = 0;
};

// The backend's answer to every player action: the player's authoritative values after it and
// what it granted. The three collections are empty when the answer leaves them out.
struct GameCoreResponse {
    std::int64_t Time = 0;
    bool Success = false;
    double Money = 0;
    std::int32_t Gems = 0;
    std::int32_t Location = 0;
    std::int64_t BoxUnlockTime = 0;
    // Miner level -> times bought for money.
    std::optional<Common::Utils::OrderedMap<std::int32_t, std::int32_t>> MinerShop;
    std::optional<std::vector<MinerResponse>> AddedMiners;
    std::optional<std::vector<BoostResponse>> AddedBoosts;
};

// The wheel spin's answer: the id of the wheel prize won besides the usual answer.
struct SpinResponse : GameCoreResponse {
    std::optional<std::string> SpinResult;
};

void Describe(Json::RecordSchema<MinerResponse>& schema);
void Describe(Json::RecordSchema<BoostResponse>& schema);
void Describe(Json::RecordSchema<GameCoreResponse>& schema);
void Describe(Json::RecordSchema<SpinResponse>& schema);

} // namespace Orvel::Core::Network::Data
