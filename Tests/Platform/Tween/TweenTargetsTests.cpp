/*
 * Tests the tween kinds that have a shape of their own: rotation, punch, jump, shake and colour.
 * Setters record what is written, because for most of these the end value alone says little; the
 * checks look at the path for direction, bounds and number of arcs. Each test drives its own
 * manager with fixed steps and mostly runs the tween until it ends.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Tween/Tweens.h"

namespace Platform::Tween {
namespace {

class TweenTargetsTest : public ::testing::Test {
protected:
    Getter<Float3> GetPosition() {
        return [this] { return position; };
    }
    // Besides moving the position, this keeps every written value in path, in order. Tests with
    // several cases must clear path before each one, or they would judge the previous case's
    // points too.
    Setter<Float3> SetPosition() {
        return [this](const Float3& p) {
            position = p;
            path.push_back(p);
        };
    }

    // The step limit turns a tween that never ends into a failure instead of a hang. A failing
    // ASSERT returns only from this helper, so the calling test carries on after it.
    void RunToEnd(const std::shared_ptr<Tween>& tween, float frame = 1.0f / 60.0f) {
        for (int i = 0; i < 100000 && tween->IsActive(); ++i) {
            manager.Update(frame);
        }
        ASSERT_FALSE(tween->IsActive());
    }

    TweenManager manager;
    Float3 position{};
    std::vector<Float3> path;
};

TEST_F(TweenTargetsTest, BeyondThreeSixtyTurnsSixWholeTurnsToMinus2160) {
    float angle = 0.0f;
    std::vector<float> angles;
    auto tween = RotateZ(manager, [&] { return angle; },
                         [&](const float& a) {
                             angle = a;
                             angles.push_back(a);
                         },
                         -2160.0f, 5.0f, RotateMode::FastBeyond360);
    tween->SetEase(Ease::InOutCubic);
    RunToEnd(tween);

    EXPECT_EQ(angle, -2160.0f);
    float turned = 0.0f;
    float previous = 0.0f;
    for (float a : angles) {
        // Each value may not exceed the one before, so a turn that wraps at 360 or swings back
        // would be caught even if it ended at the right angle.
        EXPECT_LE(a, previous) << "always the same way round";
        turned += a - previous;
        previous = a;
    }
    EXPECT_FLOAT_EQ(turned / 360.0f, -6.0f);

    // A second spin starts where the first stopped (six whole turns are no angle) and turns all
    // the way to its own absolute target.
    angles.clear();
    auto again = RotateZ(manager, [&] { return angle; },
                         [&](const float& a) {
                             angle = a;
                             angles.push_back(a);
                         },
                         -2040.0f, 5.0f, RotateMode::FastBeyond360);
    // A step of no time writes the start value without moving, so the first recorded angle is the
    // start the tween chose: -2160 is six whole turns and counts as 0.
    manager.Update(0.0f);
    RunToEnd(again);
    ASSERT_FALSE(angles.empty());
    EXPECT_EQ(angles.front(), 0.0f);
    EXPECT_EQ(angle, -2040.0f);
    // Read from back to front the angles must rise, which means that they only fall from 0 to
    // -2040 in the order they were written.
    EXPECT_TRUE(std::is_sorted(angles.rbegin(), angles.rend()));
}

TEST_F(TweenTargetsTest, TheFastModeTurnsTheShortestWay) {
    struct TurnCase {
        float from;
        float to;
        float end;
    };
    // The end is the start plus the smallest equivalent turn, so it may lie outside 0 to 360. From
    // 350 to 10 the difference of -340 becomes +20 and ends at 370; from 720 to 50, -670 becomes
    // +50 and ends at 770. Whole turns vanish, and a half turn from 0 to 180 goes the positive
    // way.
    const TurnCase cases[] = {
        {0.0f, 50.0f, 50.0f},     {50.0f, 0.0f, 0.0f},     {350.0f, 10.0f, 370.0f},
        {10.0f, 350.0f, -10.0f},  {0.0f, -2160.0f, 0.0f},  {0.0f, 270.0f, -90.0f},
        {720.0f, 50.0f, 770.0f},  {0.0f, 180.0f, 180.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ShortestTurnEnd(c.from, c.to), c.end) << c.from << " to " << c.to;
        float angle = c.from;
        float largestStep = 0.0f;
        auto tween = RotateZ(manager, [&] { return angle; },
                             [&](const float& a) {
                                 largestStep = std::max(largestStep, std::abs(a - angle));
                                 angle = a;
                             },
                             c.to, 0.1f);
        RunToEnd(tween);
        EXPECT_FLOAT_EQ(angle, c.end);
        // A shortest turn is at most 180 degrees in total, so no single step may be larger; a jump
        // across the 360 border would be.
        EXPECT_LE(largestStep, 180.0f);
    }
}

TEST_F(TweenTargetsTest, PunchSpringsTowardThePunchAndEndsWhereItStarted) {
    struct PunchCase {
        float duration;
        int vibrato;
        float elasticity;
    };
    // The last row holds the edge cases: no vibrato, and an elasticity above 1 that is treated as
    // 1.
    const PunchCase cases[] = {{0.3f, 3, 0.25f}, {0.5f, 10, 1.0f}, {1.0f, 10, 0.0f}, {0.2f, 0, 2.0f}};
    for (const auto& c : cases) {
        position = {1.25f, 1.25f, 1.25f};
        path.clear();
        auto tween = Punch(manager, GetPosition(), SetPosition(), {-0.25f, -0.25f, -0.25f}, c.duration, c.vibrato,
                           c.elasticity);
        RunToEnd(tween);

        EXPECT_EQ(position, (Float3{1.25f, 1.25f, 1.25f}));
        float lowest = 1.25f;
        float highest = 1.25f;
        for (const auto& p : path) {
            lowest = std::min(lowest, p.x);
            highest = std::max(highest, p.x);
        }
        EXPECT_LT(lowest, 1.15f) << "moves toward the punch";
        EXPECT_GE(lowest, 1.0f) << "never beyond the punch";
        // The swing past the start is at most the elasticity times the punch: 0.25 * 0.25 = 0.0625
        // in the first case, so the scale may reach 1.3125.
        const float beyond = std::clamp(c.elasticity, 0.0f, 1.0f) * 0.25f;
        EXPECT_LE(highest, 1.25f + beyond + 1e-6f) << "elasticity bounds the swing back";
    }
}

TEST_F(TweenTargetsTest, JumpLandsAtItsEndAfterArcsOfItsPower) {
    struct JumpCase {
        int jumps;
        float power;
    };
    // Zero jumps is played as one, which the expected number of landings below takes into account.
    const JumpCase cases[] = {{1, 200.0f}, {3, 50.0f}, {0, 10.0f}};
    for (const auto& c : cases) {
        position = {0.0f, 100.0f, 0.0f};
        path.clear();
        auto tween = Jump(manager, GetPosition(), SetPosition(), {300.0f, 100.0f, 0.0f}, c.power, c.jumps, 0.6f);
        tween->SetEase(Ease::Linear);
        // Steps of 1 ms give about 200 samples per arc even with three jumps, close enough to the
        // top to find the height within one percent.
        RunToEnd(tween, 0.001f);

        EXPECT_EQ(position, (Float3{300.0f, 100.0f, 0.0f}));
        float highest = 0.0f;
        int landings = 0;
        // The first and last points are left out because a low point is recognised by comparing
        // both neighbours. Start and end share y = 100, so the height above 100 is the arc alone.
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            highest = std::max(highest, path[i].y - 100.0f);
            if (path[i].y < path[i - 1].y && path[i].y < path[i + 1].y) {
                ++landings; // a low point between two arcs
            }
        }
        EXPECT_NEAR(highest, c.power, c.power * 0.01f);
        // Three arcs touch down twice on the way; the final landing is the end of the path and is
        // not counted.
        EXPECT_EQ(landings, std::max(c.jumps, 1) - 1);
    }
}

TEST_F(TweenTargetsTest, ShakeStaysWithinItsStrengthAndEndsAtItsStart) {
    // A fixed seed makes the random directions the same on each run, so the check on the widest
    // swing can't fail by chance.
    ShakeTween::SeedRandom(7);
    struct ShakeCase {
        bool snapping;
        bool fadeOut;
    };
    for (const auto& c : {ShakeCase{false, true}, ShakeCase{true, false}}) {
        position = {40.0f, 60.0f, 0.0f};
        path.clear();
        auto tween = Shake(manager, GetPosition(), SetPosition(), 0.5f, {20.0f, 10.0f, 0.0f}, 10, 90.0f, c.snapping,
                           c.fadeOut);
        tween->SetEase(Ease::Linear);
        RunToEnd(tween, 0.01f);

        EXPECT_EQ(position, (Float3{40.0f, 60.0f, 0.0f}));
        float widest = 0.0f;
        for (const auto& p : path) {
            EXPECT_LE(std::abs(p.x - 40.0f), 20.0f + 1e-3f);
            EXPECT_LE(std::abs(p.y - 60.0f), 10.0f + 1e-3f);
            // The strength in z is 0, so that axis must not move at all.
            EXPECT_EQ(p.z, 0.0f);
            widest = std::max(widest, std::abs(p.x - 40.0f));
            if (c.snapping) {
                // The start is on whole numbers, so with snapping each shaken position has to be
                // whole as well.
                EXPECT_EQ(p.x, std::round(p.x));
                EXPECT_EQ(p.y, std::round(p.y));
            }
        }
        EXPECT_GT(widest, 5.0f) << "it does shake";
    }
}

TEST_F(TweenTargetsTest, AnEndlessShakeKeepsShakingUntilKilledWithoutCompleting) {
    position = {0.0f, 0.0f, 0.0f};
    auto tween = Shake(manager, GetPosition(), SetPosition(), 0.5f, {20.0f, 10.0f, 0.0f}, 10, 90.0f, false, true);
    tween->SetEase(Ease::Linear).SetLoops(2147483647);
    for (int i = 0; i < 600; ++i) {
        manager.Update(1.0f / 60.0f);
    }
    EXPECT_TRUE(tween->IsActive());
    // 600 frames are 10 s, or 20 loops of 0.5 s. One fewer is accepted because the summed float
    // steps may fall just short of the last border.
    EXPECT_GE(tween->CompletedLoops(), 19);
    tween->Kill();
    EXPECT_FALSE(tween->IsCompleted());
}

TEST_F(TweenTargetsTest, ColourTweensMoveEveryChannel) {
    Float4 colour{0.0f, 0.0f, 0.0f, 0.0f};
    auto tween = To(manager, [&] { return colour; }, [&](const Float4& c) { colour = c; }, Float4{1, 1, 1, 1}, 0.3f);
    manager.Update(0.15f);
    // No ease is set, so the default OutQuad applies: half of the time gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(colour.w, 0.75f);
    EXPECT_FLOAT_EQ(colour.x, 0.75f);
    RunToEnd(tween);
    EXPECT_EQ(colour, (Float4{1, 1, 1, 1}));
}

} // namespace
} // namespace Platform::Tween
