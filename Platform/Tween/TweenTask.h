#pragma once

#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"

namespace Platform::Tween {

// A task that finishes when the tween ends, whether it completed or was killed (a tween linked to
// a destroyed object ends the wait that way). Cancelling the token kills the tween without
// completing it and ends the task as cancelled, so the awaiting task stops there. The awaiting
// side resumes in a later continuations phase, never inside the tween's update.
Tasks::Task<void> AwaitEnd(const TweenPtr& tween, Tasks::CancellationToken token = {});

} // namespace Platform::Tween
