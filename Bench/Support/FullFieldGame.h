#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "Tests/Support/Fixtures.h"
#include "Tools/TestBackend/RulesGameEndpoints.h"
#include "Tools/TestBackend/TestBackend.h"

namespace Bench::Support {

// The rules-based test backend with the fixture player on a full field (every slot holding a
// miner, levels 1 to 12 in turn) and the box ten hours off, so that a frame has the most to draw
// and update and no box arrives while it is measured.
inline std::unique_ptr<Tools::TestBackend::TestBackend> FullFieldBackend() {
    auto state = nlohmann::ordered_json::parse(Tests::Support::ReadFixture("GameState.json"));
    for (auto& [slot, level] : state["Miners"]["Miners"].items()) {
        level = 1 + std::stoi(slot) % 12;
    }
    state["Box"]["SpawnTime"] = state["Time"].get<std::int64_t>() + 36000LL * 10000000LL;
    Tools::TestBackend::RulesGameOptions rules;
    rules.ConfigText = Tests::Support::ReadFixture("ConfigSummary.json");
    rules.StartStateText = state.dump();
    Tools::TestBackend::TestBackendOptions options;
    options.Game = std::make_shared<Tools::TestBackend::RulesGameEndpoints>(std::move(rules));
    return std::make_unique<Tools::TestBackend::TestBackend>(options);
}

} // namespace Bench::Support
