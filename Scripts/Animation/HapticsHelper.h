#pragma once

namespace Animation {

class HapticsHelper final {
public:
    HapticsHelper() = delete;

    // One impact: heavy for a merge that reached a new highest level, medium otherwise. Devices
    // without haptics get nothing (no plain vibration in its place).
    static void MergeHaptics(bool maxLevelIncreased);
};

} // namespace Animation
