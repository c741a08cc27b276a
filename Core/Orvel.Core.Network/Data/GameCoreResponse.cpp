/*
 * Binds JSON member names to the fields of the backend's answers, one Describe overload per
 * record. The plain answer and the spin answer share one list of members, and the spin adds its
 * own after it.
 */
#include "Core/Orvel.Core.Network/Data/GameCoreResponse.h"

namespace Orvel::Core::Network::Data {

namespace {

// A template because a schema of SpinResponse is a different type from a schema of
// GameCoreResponse; pointers to the base's members convert to the derived record, so one list
// serves both.
template <typename R>
void DescribeAnswer(Json::RecordSchema<R>& schema) {
    schema.Field("Time", &GameCoreResponse::Time)
        .Field("Success", &GameCoreResponse::Success)
        .Field("Money", &GameCoreResponse::Money)
        .Field("Gems", &GameCoreResponse::Gems)
        .Field("Location", &GameCoreResponse::Location)
        .Field("BoxUnlockTime", &GameCoreResponse::BoxUnlockTime)
        .Field("MinerShop", &GameCoreResponse::MinerShop)
        .Field("AddedMiners", &GameCoreResponse::AddedMiners)
        .Field("AddedBoosts", &GameCoreResponse::AddedBoosts);
}

} // namespace

void Describe(Json::RecordSchema<MinerResponse>& schema) {
    schema.Field("Config", &MinerResponse::Config)
        .Field("Slot", &MinerResponse::Slot)
        .Field("Source", &MinerResponse::Source);
}

void Describe(Json::RecordSchema<BoostResponse>& schema) {
    schema.Field("Type", &BoostResponse::Type)
        .Field("Duration", &BoostResponse::Duration)
        .Field("Power", &BoostResponse::Power);
}

void Describe(Json::RecordSchema<GameCoreResponse>& schema) {
    DescribeAnswer(schema);
}

void Describe(Json::RecordSchema<SpinResponse>& schema) {
    DescribeAnswer(schema);
    schema.Field("SpinResult", &SpinResponse::SpinResult);
}

} // namespace Orvel::Core::Network::Data
