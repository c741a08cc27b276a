#pragma once

#include "Platform/Engine/FramePhase.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform::Tween {

// Drives the manager at the runtime's tween phase, by the frame's scaled seconds. Returns the
// hook, for RemoveHook.
Engine::HookId DriveTweens(Engine::Runtime& runtime, TweenManager& manager = TweenManager::Main());

} // namespace Platform::Tween
