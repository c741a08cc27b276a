/*
 * Adds up frame time, maps the sum through SegmentStart to a left edge and anchors the segment
 * there.
 */
#include "Scripts/UI/Launch/LaunchProgressBar.h"

#include <cmath>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"

namespace UI::Launch {

float LaunchProgressBar::SegmentStart(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        return 0.0f;
    }
    // A triangle wave over two sweeps, eased at the ends so that the turn does not jolt.
    const float phase = std::fmod(seconds / SweepSeconds, 2.0f);
    // At 1.35 seconds the phase is 1.5, so linear and eased are both 0.5 and the edge is at 0.34.
    const float linear = phase < 1.0f ? phase : 2.0f - phase;
    const float eased = linear * linear * (3.0f - 2.0f * linear);
    return eased * (1.0f - SegmentShare);
}

void LaunchProgressBar::Update() {
    _seconds += Platform::Engine::Time().DeltaTime();
    Platform::UI::Image* segment = _segment.Get();
    if (segment == nullptr) {
        return;
    }
    const float start = SegmentStart(_seconds);
    Platform::Engine::RectTransform& rect = segment->Rect();
    rect.SetAnchors({start, 0.0f}, {start + SegmentShare, 1.0f});
    // With no size delta or offset the segment exactly fills its anchors.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

} // namespace UI::Launch
