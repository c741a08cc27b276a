#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"

// Reading backend answers against a plain parse of the same text by the JSON library (which
// sorts members instead of keeping their order, so cannot serve the reading rules itself). Each
// reading figure should stay within three times the plain parse beside it, whatever the size.
namespace {

using Orvel::Core::Network::Data::GameState;

std::string Ticks(std::int64_t offset) { return std::to_string(639339264000000000LL + offset); }

// A state answer of about the given size: a full field, and held bonuses, mission counts and
// collected missions in proportion.
std::string StateAnswer(std::size_t bytes) {
    std::string text = R"({"Time": )" + Ticks(0) + R"(, "ReferralCode": "ORV3LX9", "Referrals": 2, "ReferralRewards": 10,
        "Player": {"Money": 1234567.89, "Gems": 85, "LastUpdate": )" + Ticks(-57000000000) + R"(},
        "Slots": {"Level": 7}, "Miners": {"MaxLevelAchieved": 40, "Miners": {)";
    for (int slot = 0; slot < 64; ++slot) {
        text += (slot == 0 ? "\"" : ", \"") + std::to_string(slot) + "\": " + std::to_string(slot % 40);
    }
    text += R"(}}, "Box": {"SpawnTime": )" + Ticks(120000000) + R"(}, "Shop": {"BoughtCount": {"3": 6, "5": 3}},
        "FreeGem": {"UnlockTime": )" + Ticks(360000000) + R"(}, "Subscription": {"ActiveTill": 0}, "Bonuses": {"Bonuses": [)";
    const std::size_t share = bytes / 3;
    const std::size_t start = text.size();
    for (int i = 0; text.size() - start < share; ++i) {
        text += (i == 0 ? "" : ", ") + std::string(R"({"BoostType": )") + std::to_string(1 + i % 5) +
                R"(, "ActiveTill": )" + Ticks(i) + R"(, "Power": )" + std::to_string(2 + i % 3) + "}";
    }
    text += R"(]}, "Missions": {"Stats": {)";
    const std::size_t statsStart = text.size();
    int missions = 0;
    for (; text.size() - statsStart < share; ++missions) {
        text += (missions == 0 ? "\"" : ", \"") + std::to_string(missions) + "\": " + std::to_string(missions % 97);
    }
    text += R"(}, "Collected": [)";
    for (int i = 0; text.size() < bytes; ++i) {
        text += (i == 0 ? "\"" : ", \"") + std::to_string(i % missions) + "\"";
    }
    text += "]}}";
    return text;
}

// The field map with the given number of slot keys, all multiples of 65536: they share their
// low 16 bits, which is all a bucket sees of an integer that is not mixed.
std::string CollidingKeysAnswer(int keys) {
    std::string text = R"({"Miners": {"MaxLevelAchieved": 1, "Miners": {)";
    for (int i = 0; i < keys; ++i) {
        text += (i == 0 ? "\"" : ", \"") + std::to_string(static_cast<std::int64_t>(i) * 65536) + "\": 1";
    }
    return text + "}}}";
}

// A mission-count object of many members, all distinct.
std::string ManyMembersAnswer(int members) {
    std::string text = R"({"Missions": {"Stats": {)";
    for (int i = 0; i < members; ++i) {
        text += (i == 0 ? "\"m" : ", \"m") + std::to_string(i) + "\": " + std::to_string(i % 7);
    }
    return text + "}}}";
}

void Read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto result = Orvel::Core::Network::Json::Parse<GameState>(text);
        if (!result.Ok()) {
            state.SkipWithError(result.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["answer_bytes"] = static_cast<double>(text.size());
}

void PlainParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["answer_bytes"] = static_cast<double>(text.size());
}

void BM_ReadStateAnswer1MB(benchmark::State& state) { Read(state, StateAnswer(1 << 20)); }
void BM_PlainParseStateAnswer1MB(benchmark::State& state) { PlainParse(state, StateAnswer(1 << 20)); }
BENCHMARK(BM_ReadStateAnswer1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseStateAnswer1MB)->Unit(benchmark::kMillisecond);

void BM_ReadCollidingKeys(benchmark::State& state) { Read(state, CollidingKeysAnswer(static_cast<int>(state.range(0)))); }
void BM_PlainParseCollidingKeys(benchmark::State& state) {
    PlainParse(state, CollidingKeysAnswer(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReadCollidingKeys)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseCollidingKeys)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_ReadManyMembers(benchmark::State& state) { Read(state, ManyMembersAnswer(static_cast<int>(state.range(0)))); }
void BM_PlainParseManyMembers(benchmark::State& state) {
    PlainParse(state, ManyMembersAnswer(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReadManyMembers)->Arg(16384)->Arg(32768)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseManyMembers)->Arg(16384)->Arg(32768)->Arg(65536)->Unit(benchmark::kMillisecond);

} // namespace
