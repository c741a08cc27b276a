#pragma once

#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Base {

// A player's intent, keyed by the player id. Actions are immutable and made per request.
class PlayerAction {
public:
    virtual ~PlayerAction() = default;

    const std::string& Player() const { return _player; }

protected:
    explicit PlayerAction(std::string player) : _player(std::move(player)) {}
    PlayerAction(const PlayerAction&) = default;
    PlayerAction& operator=(const PlayerAction&) = default;

private:
    std::string _player;
};

} // namespace Orvel::Core::PlayerActions::Base
