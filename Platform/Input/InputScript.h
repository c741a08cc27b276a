#pragma once

#include <cstdint>
#include <functional>
#include <string>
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
// A point is two numbers, screen pixels of the reference resolution with the origin lower-left,
// or the path of a scene object (see Platform/Engine/ScenePath.h), which stands for the centre of
// its rectangle in the active scene at the moment the step runs; inactive objects don't count.
//
//     press 300 500        # also: move, release
//     wait 1
//     release Canvas/MergePanel/Grid/Cell3
//     tap Canvas/BottomPanel/Upgrades           # press, wait 1, release where it pressed
//     drag 300 500 700 500 10                   # press, then 10 moves one frame apart, then release
//     drag Canvas/A Canvas/B                    # 10 moves unless a count follows
//     waitfor Canvas/Popups/OfflineIncomePopup 600   # until the object is active, 600 frames at most
//     touches 1
//
// A drag's moves go from where it pressed towards its end, whose path is looked up again at each
// move and at the release, so it may name an object that shows only once the drag has begun: a
// move that finds no such object yet heads for where it last showed or, before it has shown,
// lifts the pointer just past the drag threshold straight up from the press. The release needs
// the object. A tap looks its point up once: what it pressed may be gone by the release.
//
// "waitfor" holds the steps after it until an active object has the path, looking at each frame's
// input phase (3600 frames, a minute of play, unless a count follows); found, they go on in the
// same frame; not found in time, the script fails. A launch's length depends on the backend and
// the pace, so a script waits for what it needs rather than for a number of frames.
//
// The path overloads take a string_view so that a braced pair of numbers still means a point.
class InputScript {
public:
    InputScript& Press(Engine::Vec2 position);
    InputScript& Press(std::string_view path);
    InputScript& Move(Engine::Vec2 position);
    InputScript& Move(std::string_view path);
    InputScript& Release(Engine::Vec2 position);
    InputScript& Release(std::string_view path);
    InputScript& Touches(int count);
    InputScript& Wait(int frames);
    InputScript& Tap(Engine::Vec2 position);
    InputScript& Tap(std::string_view path);
    InputScript& Drag(Engine::Vec2 from, Engine::Vec2 to, int steps);
    InputScript& Drag(std::string_view from, std::string_view to, int steps = DefaultDragSteps);
    InputScript& WaitFor(std::string_view path, int frames = DefaultWaitForFrames);

    static constexpr int DefaultDragSteps = 10;
    static constexpr int DefaultWaitForFrames = 3600;

    // Reads the text form above ('#' starts a comment). Throws std::invalid_argument naming the
    // line for an unknown step, a missing or non-finite number, or a count out of range.
    static InputScript Parse(std::string_view text);

    // Why a run stopped: the step ("line 4: tap Canvas/X", or "step 2: ..." for a script built in
    // code) and what went wrong.
    using FailureHandler = std::function<void(const std::string& message)>;

    // Feeds the steps into the runtime's input, one frame group per frame, from the next frame on.
    // A path with no active object logs an error naming the step, stops the script and calls
    // onFailure.
    Engine::HookId Attach(Engine::Runtime& runtime, FailureHandler onFailure = {}) const;

    std::size_t StepCount() const { return _steps.size(); }

private:
    enum class Kind : std::uint8_t { Press, Move, Release, Touches, Wait, WaitFor };
    // A fixed point, an object's path, or where the last press went down.
    struct Point {
        Engine::Vec2 pixels;
        std::string path;
        bool lastPress = false;
    };
    struct Step {
        Kind kind;
        Point from;
        // Moves of a drag lie between from and to, a fraction t of the way.
        Point to;
        float t = 0.0f;
        int count = 0;
        // Into _origins: the command the step belongs to, for error messages.
        std::size_t origin = 0;
    };

    static Point At(Engine::Vec2 pixels) { return {pixels, {}}; }
    static Point At(std::string path) { return {{}, std::move(path)}; }
    static std::string Describe(const Point& point);
    // Starts a command: the index of its origin text.
    std::size_t Begin(std::string what);
    InputScript& Add(Kind kind, Point point, std::size_t origin);
    InputScript& AddTap(Point point);
    InputScript& AddDrag(Point from, Point to, int steps);

    std::vector<Step> _steps;
    std::vector<std::string> _origins;
    int _parsingLine = 0;
};

} // namespace Platform::Input
