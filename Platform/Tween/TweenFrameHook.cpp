#include "Platform/Tween/TweenFrameHook.h"

#include "Platform/Engine/FrameClock.h"

namespace Platform::Tween {

Engine::HookId DriveTweens(Engine::Runtime& runtime, TweenManager& manager) {
    return runtime.AddHook(Engine::FramePhase::Tweens,
                           [&manager](const Engine::FrameClock& clock) { manager.Update(clock.DeltaTime()); });
}

} // namespace Platform::Tween
