/*
 * Pins the position of the launch bar's moving segment as a function of elapsed time, including
 * negative and NaN input.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Scripts/UI/Launch/LaunchProgressBar.h"

namespace UI::Launch {
namespace {

TEST(LaunchProgressBarTest, TheSegmentSweepsToAndFroInsideItsTrack) {
    // The segment's start can go no further than this, or its far end would leave the track.
    constexpr float End = 1.0f - LaunchProgressBar::SegmentShare;
    constexpr float Sweep = LaunchProgressBar::SweepSeconds;
    struct Case {
        float seconds;
        float start;
    };
    // Even multiples of the sweep time are back at the start and odd ones at the far end, as with
    // 2 and 7.
    const Case cases[] = {
        {0.0f, 0.0f},       {Sweep * 0.5f, End * 0.5f}, {Sweep, End},  {Sweep * 1.5f, End * 0.5f},
        {Sweep * 2.0f, 0.0f}, {Sweep * 7.0f, End},      {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LaunchProgressBar::SegmentStart(c.seconds), c.start, 1e-4f) << c.seconds;
    }
    for (float t = 0.0f; t < 4.0f * Sweep; t += 0.01f) {
        const float start = LaunchProgressBar::SegmentStart(t);
        ASSERT_GE(start, 0.0f) << t;
        ASSERT_LE(start, End + 1e-6f) << t;
    }
}

} // namespace
} // namespace UI::Launch
