#pragma once

#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <memory>
#include <optional>
#include <string>

namespace GameCore::Preloader {

// What the whole run reads after the launch: the session token, the account's e-mail, the game
// configuration and the state loaded at launch, and the working flag of the simulation. Created
// empty; the setters are plain stores (no check, no event, no copy). Main thread only.
class SessionData final {
public:
    using GameConfigPtr = std::shared_ptr<Config::GameConfig>;
    using GameStatePtr = std::shared_ptr<NetworkData::GameState>;

    const std::optional<std::string>& Token() const { return _token; }
    const std::optional<std::string>& Email() const { return _email; }
    const GameConfigPtr& GameConfig() const { return _gameConfig; }
    const GameStatePtr& GameState() const { return _gameState; }
    bool Working() const { return _working; }

    // Stores the four launch values in one step; Working is left as it is.
    void Setup(std::optional<std::string> token, std::optional<std::string> email, GameConfigPtr gameConfig,
               GameStatePtr gameState);
    void SetToken(std::optional<std::string> token);
    // An absent e-mail is the log-out.
    void SetEmail(std::optional<std::string> email);
    void SetWorking(bool value);

private:
    std::optional<std::string> _token;
    std::optional<std::string> _email;
    GameConfigPtr _gameConfig;
    GameStatePtr _gameState;
    bool _working = false;
};

} // namespace GameCore::Preloader
