#pragma once

#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace GameCore::Preloader {

// What the whole run reads after the launch: the session token, the account's e-mail, the game
// configuration and the state loaded at launch, and the working flag of the simulation; and what
// the next run of the launch sequence must know: why it runs and whether the token came from an
// account restore. Created empty; the setters are plain stores (no check, no event, no copy).
// Main thread only.
class SessionData final {
public:
    using GameConfigPtr = std::shared_ptr<Config::GameConfig>;
    using GameStatePtr = std::shared_ptr<NetworkData::GameState>;

    // Why the launch sequence runs: the start of the process; play going on after a request whose
    // outcome is unknown; or an account restored by e-mail.
    enum class LaunchReason { Start, Reconnect, Restore };

    const std::optional<std::string>& Token() const { return _token; }
    const std::optional<std::string>& Email() const { return _email; }
    const GameConfigPtr& GameConfig() const { return _gameConfig; }
    const GameStatePtr& GameState() const { return _gameState; }
    bool Working() const { return _working; }
    LaunchReason Launch() const { return _launch; }
    // Counts the games started again in this run (each SetLaunch): what was sent by a game before
    // belongs to a scene that is gone or going.
    std::uint64_t Relaunches() const { return _relaunches; }
    // The token is the one an e-mail restore received: the launch loads under it instead of
    // logging the device in again.
    bool TokenRestored() const { return _tokenRestored; }

    // Stores the four launch values in one step; Working is left as it is.
    void Setup(std::optional<std::string> token, std::optional<std::string> email, GameConfigPtr gameConfig,
               GameStatePtr gameState);
    void SetToken(std::optional<std::string> token);
    // An absent e-mail is the log-out.
    void SetEmail(std::optional<std::string> email);
    void SetWorking(bool value);
    void SetLaunch(LaunchReason reason);
    void SetTokenRestored(bool value);

private:
    std::optional<std::string> _token;
    std::optional<std::string> _email;
    GameConfigPtr _gameConfig;
    GameStatePtr _gameState;
    bool _working = false;
    LaunchReason _launch = LaunchReason::Start;
    std::uint64_t _relaunches = 0;
    bool _tokenRestored = false;
};

} // namespace GameCore::Preloader
