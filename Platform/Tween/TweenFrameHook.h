#pragma once

#include "Platform/Engine/FramePhase.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform::Tween {

// Drives the manager at the runtime's tween phase, by the frame's scaled seconds, and returns the
// hook (for RemoveHook). The main manager is driven at most once per runtime: asking again gives
// the same hook. The scene tweens (SceneTweens.h) ask for it themselves, so a runtime whose
// objects are tweened always moves them.
Engine::HookId DriveTweens(Engine::Runtime& runtime, TweenManager& manager = TweenManager::Main());

// DriveTweens for the main manager on the current runtime, if there is one.
void DriveMainTweens();

} // namespace Platform::Tween
