#include "Tests/Support/Fixtures.h"
#include "Tools/TestBackend/BackendStore.h"
#include "Tools/TestBackend/RulesGameEndpoints.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace Tools::TestBackend;

// The fixture's mid-game player on the rules-run endpoints, its records kept in the store given.
struct FixturePlayer {
    explicit FixturePlayer(std::shared_ptr<BackendStore> store) {
        RulesGameOptions rules;
        rules.ConfigText = Tests::Support::ReadFixture("ConfigSummary.json");
        rules.StartStateText = Tests::Support::ReadFixture("GameState.json");
        rules.Seed = 5;
        rules.Store = std::move(store);
        endpoints = std::make_unique<RulesGameEndpoints>(std::move(rules));
        if (endpoints->Answer({"GET", "game", Token, "getState", {}, true}).Status != 200) {
            throw std::runtime_error("the fixture player was not made");
        }
    }

    static constexpr const char* Token = "3f2b8c1e9d4a4e7b8a6c5d1e0f9a2b7c";
    std::unique_ptr<RulesGameEndpoints> endpoints;
};

// One game action as the backend serves it: the rules, the answer, and the player's records
// written back in one transaction; on a database file (write-ahead log) and in memory.
void BM_SwapMinersAndKeepTheRecords(benchmark::State& state) {
    std::filesystem::path folder;
    std::shared_ptr<BackendStore> store;
    if (state.range(0) == 1) {
        char name[] = "/tmp/orvel-bench-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            state.SkipWithError("no temporary folder");
            return;
        }
        folder = name;
        store = std::make_shared<BackendStore>((folder / "backend.sqlite3").string());
    } else {
        store = std::make_shared<BackendStore>();
    }
    FixturePlayer player(store);
    const GameCall swap{"POST", "game", FixturePlayer::Token, "swapMiners", {{"slot1", "7"}, {"slot2", "8"}}, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.endpoints->Answer(swap));
    }
    state.SetLabel(state.range(0) == 1 ? "file" : "memory");
    player.endpoints.reset();
    store.reset();
    if (!folder.empty()) {
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK(BM_SwapMinersAndKeepTheRecords)->Arg(0)->Arg(1);

} // namespace
