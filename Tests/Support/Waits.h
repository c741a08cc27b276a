#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Runtime.h"
#include "Platform/Tasks/MainThread.h"

namespace Tests::Support {

// How long a wait for work in flight may take before it fails the test: far more than any answer
// from a loopback backend needs, even in a sanitizer build on a loaded machine. A wait whose
// condition holds ends at once, so the limit costs a passing test nothing.
inline constexpr std::chrono::seconds WaitLimit{60};

// One short stretch of the time between two frames, spent as the game's own loop spends it: the
// platform's idle waits read the backend's answers as they arrive and their continuations run.
// Through the live runtime when there is one (which refuses a wait inside a frame).
inline void Idle(std::chrono::microseconds span = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + span;
    if (auto* runtime = Platform::Engine::Runtime::TryCurrent()) {
        runtime->WaitUntil(deadline);
    } else {
        Platform::Tasks::MainThread::Instance().WaitUntil(deadline);
    }
}

// Runs the main thread's work without frames (the continuations phase, then the idle wait) until
// the condition holds. Throws std::runtime_error saying what it waited for when the limit passes
// first.
inline void WaitFor(const std::function<bool()>& condition, const std::string& what,
                    std::chrono::steady_clock::duration limit = WaitLimit) {
    auto& mainThread = Platform::Tasks::MainThread::Instance();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        mainThread.RunPhase();
        if (condition()) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("gave up waiting for " + what + " after " +
                                     std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) +
                                     " s");
        }
        Idle();
    }
}

// Until no task awaits an answer any more, then one more phase for the work their ends queued.
inline void WaitForTasksToEnd() {
    WaitFor([] { return Platform::Tasks::MainThread::Instance().SuspendedTaskCount() == 0; },
            "the tasks in flight to end");
    Platform::Tasks::MainThread::Instance().RunPhase();
}

// Frames of the given length, each after an idle wait of the given span, until the condition
// holds (tested before each frame); whether it held. It stops when `maxFrames` ran, a bound of
// frame time for conditions that frame time brings about, or when the wall limit passed.
inline bool RunFramesUntil(Platform::Engine::Runtime& runtime, const std::function<bool()>& condition, int maxFrames,
                           float frameSeconds, std::chrono::microseconds idle = std::chrono::milliseconds(1),
                           std::chrono::steady_clock::duration limit = WaitLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < deadline; ++frame) {
        Idle(idle);
        if (condition()) {
            return true;
        }
        runtime.RunFrame(frameSeconds);
    }
    return condition();
}

// As above without a bound of frames: throws std::runtime_error saying what it waited for when
// the wall limit passes first.
inline void RunFramesUntil(Platform::Engine::Runtime& runtime, const std::function<bool()>& condition,
                           const std::string& what, float frameSeconds,
                           std::chrono::steady_clock::duration limit = WaitLimit) {
    if (!RunFramesUntil(runtime, condition, std::numeric_limits<int>::max(), frameSeconds,
                        std::chrono::milliseconds(1), limit)) {
        throw std::runtime_error("gave up running frames until " + what + " after " +
                                 std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) +
                                 " s");
    }
}

} // namespace Tests::Support
