#pragma once

#include <chrono>

namespace Platform::Engine {

class Runtime;

// Holds a frame loop to a fixed rate by deadlines: frame n is due at the start plus n periods, so
// the time a frame's own work takes comes out of its period instead of being added to it. The
// time left is spent in the runtime's idle wait, where answers from the backend are read and
// handled as they arrive. A loop that falls more than a period behind starts counting afresh
// instead of running a burst of frames to catch up.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    // The first frame is due one period after the start.
    explicit FramePacer(Clock::duration period, Clock::time_point start = Clock::now());

    // Spends the time until the next frame is due in the runtime's idle wait.
    void WaitForNextFrame(Runtime& runtime);

    // When the next frame is due.
    Clock::time_point Due() const { return _due; }
    // Moves on to the frame after, given the moment the due frame starts.
    void Advance(Clock::time_point now);

private:
    Clock::duration _period;
    Clock::time_point _due;
};

} // namespace Platform::Engine
