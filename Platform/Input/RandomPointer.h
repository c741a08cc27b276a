#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "Platform/Engine/FramePhase.h"
#include "Platform/Engine/Vector.h"

namespace Platform::Engine {
class Runtime;
}

namespace Platform::Input {

// Random pointer play for long headless runs, made frame by frame so that an hour of it costs no
// memory: taps (a press held one to three frames, then its release) and drags (a press, three to
// seventeen moves one frame apart towards a second random point, then the release there), each at
// random points of the whole screen and followed by one to forty idle frames. The same seed gives
// the same gestures.
class RandomPointer {
public:
    enum class Action : std::uint8_t { Press, Move, Release };
    struct Event {
        Action action;
        Engine::Vec2 position;
    };

    explicit RandomPointer(std::uint32_t seed) : _random(seed) {}

    // This frame's pointer event on a screen of the given size, if any.
    std::optional<Event> NextFrame(Engine::Vec2 screen);

    // Feeds a generator of this seed into the runtime's input at the input phase of every frame
    // from the next one on, for the runtime's life.
    static Engine::HookId Attach(Engine::Runtime& runtime, std::uint32_t seed);

private:
    enum class Gesture : std::uint8_t { None, Tap, Drag };

    Engine::Vec2 RandomPoint(Engine::Vec2 screen);
    int Between(int low, int high);
    Event End(Engine::Vec2 at);

    std::mt19937 _random;
    Gesture _gesture = Gesture::None;
    Engine::Vec2 _from;
    Engine::Vec2 _to;
    int _moves = 0;
    int _frame = 0;
    int _idle = 0;
};

} // namespace Platform::Input
