#pragma once

#include <functional>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Animation/MinerAnimationSetup.h"

namespace Animation {

// The tween sequences of the merge field and the new-miner popup. Every step is awaited before
// the next on the frame loop; all but LaunchMiner run on their own. A sequence whose object is
// destroyed on the way stops touching it.
class AnimationHelper final {
public:
    AnimationHelper() = delete;

    using Action = std::function<void()>;
    // Asked anew at each step, so the caller may hand over another object on the way.
    using TargetGetter = std::function<Platform::Engine::Ref<Platform::Engine::RectTransform>()>;

    // A box flying into its cell in 0.6 s: it squashes, jumps from `from` to `to` (world
    // positions) inside `container`, calls onLand at 0.4 s, squashes again, returns to its own
    // parent and calls onComplete. A target destroyed on the way skips the rest of its motion and
    // onLand, but onComplete still runs so that the caller's bookkeeping ends.
    static void AnimateNewBox(Platform::Engine::RectTransform& target, Platform::Engine::Vec3 from,
                              Platform::Engine::Vec3 to, Platform::Engine::RectTransform& container,
                              Action onLand = {}, Action onComplete = {});

    // The merge flip (0.2 s): the target turns to 50 degrees, onRotate swaps the miner, the new
    // target starts at 50 degrees and turns back to 0.
    static void AnimateMerge(TargetGetter getTarget, Action onRotate);

    // Launches both miners together from `from` to `to` and calls onComplete once both have ended.
    static void AnimateMaxLevelIncreased(MinerAnimationSetup& minerLeft, MinerAnimationSetup& minerRight,
                                         Platform::Engine::RectTransform& from,
                                         Platform::Engine::RectTransform& to, Action onComplete);

    // Shows the miner, flies it from `from` to its anchor (0.2 s) and on to `to` (0.6 s), turning
    // it to its start and end rotations, and hides it again; 0.8 s in all. The task ends as
    // cancelled when the setup is destroyed on the way.
    static Platform::Tasks::Task<void> LaunchMiner(MinerAnimationSetup& minerAnimationSetup,
                                                   Platform::Engine::RectTransform& from,
                                                   Platform::Engine::RectTransform& to);
};

} // namespace Animation
