#pragma once

#include <memory>
#include <utility>

#include "Tests/Support/Fixtures.h"
#include "Tools/TestBackend/RulesGameEndpoints.h"
#include "Tools/TestBackend/TestBackend.h"

namespace Tests::Support {

// A test backend on loopback, started, that plays by the game's rules on the fixture
// configuration and start state (seeded, so its draws repeat).
inline std::unique_ptr<Tools::TestBackend::TestBackend> StartFixtureRulesBackend() {
    Tools::TestBackend::RulesGameOptions rules;
    rules.ConfigText = ReadFixture("ConfigSummary.json");
    rules.StartStateText = ReadFixture("GameState.json");
    rules.Seed = 3;
    Tools::TestBackend::TestBackendOptions options;
    options.Game = std::make_shared<Tools::TestBackend::RulesGameEndpoints>(std::move(rules));
    auto backend = std::make_unique<Tools::TestBackend::TestBackend>(options);
    backend->Start();
    return backend;
}

} // namespace Tests::Support
