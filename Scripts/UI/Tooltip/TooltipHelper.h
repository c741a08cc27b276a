#pragma once

#include <functional>

#include "Core/Common.Utils/PooledFunction.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/UI/Image.h"

namespace UI::Tooltip {

// The idle hint's two animations of the hand, fire and forget. The callback (may be empty) runs
// at the end unless the token was cancelled; cancelling stops the running tween, skips the rest
// and hides the hand at once.
class TooltipHelper final {
public:
    // The hand's scale while hovering, and the strength of one tap.
    static const float ScaleHover;
    static const float PunchPower;

    // Taps `count` times on the world position.
    static void AnimateTap(Platform::Engine::Ref<Platform::UI::Image> tooltip, Platform::Engine::Vec3 target, int count,
                           Common::Utils::PooledFunction<void()> callback, Platform::Tasks::CancellationToken token);
    // Presses at `from`, moves to `to` and lets go.
    static void AnimateMove(Platform::Engine::Ref<Platform::UI::Image> tooltip, Platform::Engine::Vec3 from,
                            Platform::Engine::Vec3 to, Common::Utils::PooledFunction<void()> callback,
                            Platform::Tasks::CancellationToken token);
};

} // namespace UI::Tooltip
