/*
 * Stores the session's values by moving them in, so an absent argument or a null pointer replaces,
 * and thereby clears, what was held before.
 */
#include "Scripts/GameCore/Preloader/SessionData.h"

namespace GameCore::Preloader {

void SessionData::Setup(std::optional<std::string> token, std::optional<std::string> email, GameConfigPtr gameConfig,
                        GameStatePtr gameState) {
    _token = std::move(token);
    _email = std::move(email);
    _gameConfig = std::move(gameConfig);
    _gameState = std::move(gameState);
}

void SessionData::SetToken(std::optional<std::string> token) { _token = std::move(token); }

void SessionData::SetEmail(std::optional<std::string> email) { _email = std::move(email); }

void SessionData::SetWorking(bool value) { _working = value; }

void SessionData::SetLaunch(LaunchReason reason) {
    _launch = reason;
    // Counts every call, even with an unchanged reason: two Reconnect launches in a row take it
    // from 0 to 2.
    ++_relaunches;
}

void SessionData::SetTokenRestored(bool value) { _tokenRestored = value; }

} // namespace GameCore::Preloader
