/*
 * Waits in the runtime until the deadline, then moves the deadline on by a period.
 */
#include "Platform/Engine/FramePacer.h"

#include "Platform/Engine/Runtime.h"

namespace Platform::Engine {

FramePacer::FramePacer(Clock::duration period, Clock::time_point start) : _period(period), _due(start + period) {}

void FramePacer::WaitForNextFrame(Runtime& runtime) {
    runtime.WaitUntil(_due);
    Advance(Clock::now());
}

// With a 10 ms period and 100 ms due, starting at 105 gives 110, but starting at 125 gives 135.
void FramePacer::Advance(Clock::time_point now) {
    _due += _period;
    if (_due < now) {
        _due = now + _period;
    }
}

} // namespace Platform::Engine
