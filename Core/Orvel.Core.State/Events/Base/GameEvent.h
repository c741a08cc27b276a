#pragma once

#include <memory>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEventType.h"

namespace Orvel::Core::State::Events::Base {

// The base of every game event: raised after the state changed, carrying the player id and the
// new absolute values. Events travel by const reference over the game event bus.
class GameEvent {
public:
    virtual ~GameEvent() = default;

    // The stored code (0 until set); every core event but AddStatsEvent answers its own constant
    // instead, so setting it there changes nothing that is read.
    virtual GameEventType Type() const { return _type; }
    virtual void SetType(GameEventType value) { _type = value; }
    // The player id (the session token).
    const std::string& Player() const { return *_player; }

protected:
    explicit GameEvent(const std::string& player) : _player(Share(player)) {}
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;

private:
    // The id text of the previous event raised on this thread when it is the same, so that the
    // events of a frame copy no session token; a new shared copy otherwise.
    static std::shared_ptr<const std::string> Share(const std::string& player);

    GameEventType _type{};
    std::shared_ptr<const std::string> _player;
};

} // namespace Orvel::Core::State::Events::Base
