/*
 * Picks the impact strength from the merge result and requests a single haptic from the platform.
 */
#include "Scripts/Animation/HapticsHelper.h"

#include "Platform/Application/Application.h"

namespace Animation {

void HapticsHelper::MergeHaptics(bool maxLevelIncreased) {
    using Platform::Application::HapticImpact;
    Platform::Application::Haptic(maxLevelIncreased ? HapticImpact::Heavy : HapticImpact::Medium);
}

} // namespace Animation
