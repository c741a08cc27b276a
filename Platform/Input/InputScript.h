#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/FramePhase.h"
#include "Platform/Engine/Vector.h"

namespace Platform::Engine {
class Runtime;
}

namespace Platform::Input {

// Pointer input for headless runs: steps fed to the input system at the input phase of the
// frames they belong to, through the same calls as a real backend. Steps up to a wait go in the
// same frame; "wait n" puts the rest n frames later.
//
//     press 300 500        # screen pixels, origin lower-left
//     wait 1
//     move 320 500
//     wait 1
//     release 700 500
//     tap 540 960          # press, wait 1, release
//     drag 300 500 700 500 10   # press, then 10 moves one frame apart, then release
//     touches 1
class InputScript {
public:
    InputScript& Press(Engine::Vec2 position);
    InputScript& Move(Engine::Vec2 position);
    InputScript& Release(Engine::Vec2 position);
    InputScript& Touches(int count);
    InputScript& Wait(int frames);
    InputScript& Tap(Engine::Vec2 position);
    InputScript& Drag(Engine::Vec2 from, Engine::Vec2 to, int steps);

    // Reads the text form above ('#' starts a comment). Throws std::invalid_argument naming the
    // line for an unknown step, a missing or non-finite number, or a count out of range.
    static InputScript Parse(std::string_view text);

    // Feeds the steps into the runtime's input, one frame group per frame, from the next frame on.
    Engine::HookId Attach(Engine::Runtime& runtime) const;

    std::size_t StepCount() const { return _steps.size(); }

private:
    enum class Kind : std::uint8_t { Press, Move, Release, Touches, Wait };
    struct Step {
        Kind kind;
        Engine::Vec2 position;
        int count = 0;
    };
    std::vector<Step> _steps;
};

} // namespace Platform::Input
