#pragma once

#include <string>
#include <utility>

namespace Orvel::Core::Commands::Base {

// A state change shared by several callers, keyed by the player id. Commands are immutable and
// may live on the caller's stack.
class GameCommand {
public:
    virtual ~GameCommand() = default;

    const std::string& Player() const { return _player; }

protected:
    explicit GameCommand(std::string player) : _player(std::move(player)) {}
    GameCommand(const GameCommand&) = default;
    GameCommand& operator=(const GameCommand&) = default;

private:
    std::string _player;
};

} // namespace Orvel::Core::Commands::Base
