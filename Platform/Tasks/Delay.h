#pragma once

#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Tasks {

// Finishes once the given seconds of scaled frame time have passed (at the first continuations
// phase at or after that moment; at the earliest in the next one, even for zero). A cancelled
// token ends it as cancelled, at once if already cancelled when it starts.
Task<void> Delay(float seconds, CancellationToken token = {});

// Finishes in the next continuations phase (of this frame when called before it).
Task<void> Yield(CancellationToken token = {});

} // namespace Platform::Tasks
