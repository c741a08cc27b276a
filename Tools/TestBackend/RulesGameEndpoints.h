#pragma once

#include "Tools/TestBackend/BackendStore.h"
#include "Tools/TestBackend/GameEndpoints.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Tools::TestBackend {

struct RulesGameOptions {
    // The configuration answer (a ConfigSummary document), served as it stands and run by the
    // rules.
    std::string ConfigText;
    // A GameState document every new player starts from, its moments moved to the moment the
    // player is made; none: a new player is made by the game's own set-up at the first location,
    // with nothing on the field and no money.
    std::optional<std::string> StartStateText;
    // Ticks (100 ns since 0001-01-01 UTC); none: the system's clock.
    std::function<std::int64_t()> Clock;
    // The dice of boxes and the wheel; none: seeded from the system.
    std::optional<std::int32_t> Seed;
    // Where the players' records and the credited purchase tokens are kept; none: a database of
    // its own, in memory.
    std::shared_ptr<BackendStore> Store;
};

// The game and purchase endpoints answered by the game core's own rules, run on the backend's
// copy of every player: one core holds all players, keyed by session token. Each action call
// first credits the income earned since the last one and ends the bonuses that ran out, then runs
// the core's player action, command or service; the answer carries the player's values after it
// and the miners and held bonuses the action granted. A refused action answers Success false with
// the values unchanged; a call whose fields are missing or malformed answers 400, an unknown
// player 404. Calls are served one at a time. After each call the player's records are written to
// the database with the purchase token it credited, in one transaction; a player the core does not
// hold yet (the backend was restarted) is loaded from there on first use.
class RulesGameEndpoints final : public IGameEndpoints {
public:
    // Throws std::invalid_argument when the configuration or the start state cannot be read.
    explicit RulesGameEndpoints(RulesGameOptions options);
    ~RulesGameEndpoints() override;
    RulesGameEndpoints(const RulesGameEndpoints&) = delete;
    RulesGameEndpoints& operator=(const RulesGameEndpoints&) = delete;

    Reply Answer(const GameCall& call) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Tools::TestBackend
