#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common.Utils/TimeService.h"
#include "Tests/Support/Fixtures.h"
#include "Tools/TestBackend/Fault.h"
#include "Tools/TestBackend/RulesGameEndpoints.h"
#include "Tools/TestBackend/TestBackend.h"

namespace Tests::Support {

// What a rules backend starts from; each part left alone is the fixtures'.
struct RulesBackendOptions {
    // The configuration document the backend serves and plays by.
    nlohmann::ordered_json Config = nlohmann::ordered_json::parse(ReadFixture("ConfigSummary.json"));
    // The document every new player starts from.
    nlohmann::ordered_json StartState = nlohmann::ordered_json::parse(ReadFixture("GameState.json"));
    // The backend's clock in ticks; none: the system's.
    std::function<std::int64_t()> Clock;
    // The dice of boxes and the wheel, so that its draws repeat.
    std::int32_t Seed = 3;
    // 0: a free port.
    int Port = 0;
    // Faults on endpoints from the start, in their text forms: {"game/orvels", "delay:200"}.
    std::vector<std::pair<std::string, std::string>> Faults;
};

// A test backend on loopback, started, that plays by the game's rules. Throws
// std::invalid_argument for a fault text it does not know.
inline std::unique_ptr<Tools::TestBackend::TestBackend> StartRulesBackend(const RulesBackendOptions& options = {}) {
    Tools::TestBackend::RulesGameOptions rules;
    rules.ConfigText = options.Config.dump();
    rules.StartStateText = options.StartState.dump();
    rules.Clock = options.Clock;
    rules.Seed = options.Seed;
    Tools::TestBackend::TestBackendOptions server;
    server.Port = options.Port;
    server.Game = std::make_shared<Tools::TestBackend::RulesGameEndpoints>(std::move(rules));
    auto backend = std::make_unique<Tools::TestBackend::TestBackend>(server);
    for (const auto& [endpoint, text] : options.Faults) {
        const auto fault = Tools::TestBackend::ParseFault(text);
        if (!fault) {
            throw std::invalid_argument("no fault " + text);
        }
        backend->Faults().Set(endpoint, *fault);
    }
    backend->Start();
    return backend;
}

// A backend clock that stands still at the moment it was made until Release, and from then on is
// the system's: a backend on it earns nothing for its players while the test holds it.
class HeldClock {
public:
    std::function<std::int64_t()> Reader() const {
        return [heldAt = _heldAt] {
            const std::int64_t held = heldAt->load();
            return held != 0 ? held : Common::Utils::TimeService::SystemTicks();
        };
    }
    void Release() { _heldAt->store(0); }

private:
    std::shared_ptr<std::atomic<std::int64_t>> _heldAt =
        std::make_shared<std::atomic<std::int64_t>>(Common::Utils::TimeService::SystemTicks());
};

} // namespace Tests::Support
