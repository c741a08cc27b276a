/*
 * Runs the game's tween animations frame by frame on a simulated clock and checks where objects
 * are, who their parent is and when callbacks fire. The box and merge tests create plain scene
 * objects, while the launch tests build on a derived fixture with two prepared miners. Start and
 * end of each animation are checked exactly, but callback times only within a few frames. Tweens
 * live in a shared manager that is emptied before and after each test. A short last test covers
 * which haptic impact a merge gives.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Support/RecordingDesktop.h"

#include "Platform/Application/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Tween/TweenManager.h"
#include "Scripts/Animation/AnimationHelper.h"
#include "Scripts/Animation/HapticsHelper.h"
#include "Scripts/Animation/MinerAnimationSetup.h"

namespace Animation {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Ref;
using Platform::Engine::Vec3;

constexpr float Frame = 1.0f / 60.0f;
// One and a half frames, or 0.025 s. A callback fires on a frame and not at its exact time, so it
// can come up to a frame late; the extra half absorbs rounding.
constexpr double FrameSlack = 1.5 / 60.0;

class AnimationHelperTest : public ::testing::Test {
protected:
    AnimationHelperTest() {
        Platform::Log::SetConsoleEnabled(false);
        Platform::Tween::TweenManager::Main().KillAll();
    }
    // This body runs before the runtime member is destroyed, so the tweens are gone while the
    // objects they move still exist. Their callbacks also refer to locals of the test that has
    // just ended.
    ~AnimationHelperTest() override {
        Platform::Tween::TweenManager::Main().KillAll();
        Platform::Log::SetConsoleEnabled(true);
    }

    GameObject& Root(const std::string& name, Vec3 position) {
        GameObject& object = runtime.ActiveScene().CreateRoot(name);
        object.Rect().SetSizeDelta({100.0f, 100.0f});
        object.Rect().SetPosition(position);
        return object;
    }
    void Frames(int count) { runtime.RunFrames(count, Frame); }
    // The tests compare this directly with durations such as 0.4, which relies on the clock
    // starting at zero for each new runtime.
    double Now() const { return Platform::Engine::Time().Time(); }

    Platform::Engine::Runtime runtime;
};

TEST_F(AnimationHelperTest, ANewBoxFliesInTheContainerLandsAtFourTenthsAndReturnsToItsParent) {
    GameObject& cell = Root("cell", {50.0f, 50.0f, 0.0f});
    GameObject& box = cell.CreateChild("box");
    GameObject& layer = Root("animation layer", {0.0f, 0.0f, 0.0f});
    std::optional<double> landedAt;
    std::optional<double> completedAt;
    const Vec3 to{300.0f, 400.0f, 0.0f};

    AnimationHelper::AnimateNewBox(box.Rect(), Vec3{10.0f, 20.0f, 0.0f}, to, layer.Rect(),
                                   [&] { landedAt = Now(); }, [&] { completedAt = Now(); });
    // The move to the animation layer and the jump to the start point happen within the call,
    // before any frame.
    EXPECT_EQ(box.Parent(), &layer);
    EXPECT_EQ(box.Rect().Position(), (Vec3{10.0f, 20.0f, 0.0f}));
    // Twelve frames are 0.2 s, halfway to the landing at 0.4 s. The 40 after them bring the clock
    // to about 0.87 s, past the completion at 0.6 s.
    Frames(12);
    EXPECT_EQ(box.Parent(), &layer) << "still flying";
    EXPECT_FALSE(landedAt.has_value());
    Frames(40);

    ASSERT_TRUE(landedAt.has_value());
    ASSERT_TRUE(completedAt.has_value());
    EXPECT_NEAR(*landedAt, 0.4, FrameSlack);
    EXPECT_NEAR(*completedAt, 0.6, FrameSlack);
    EXPECT_EQ(box.Parent(), &cell);
    EXPECT_EQ(box.Rect().Position(), to);
    // The animation leaves the z scale at 0, not 1.
    EXPECT_EQ(box.Rect().LocalScale(), (Vec3{1.0f, 1.0f, 0.0f}));
}

TEST_F(AnimationHelperTest, ABoxDestroyedInFlightSkipsTheLandingButStillCompletes) {
    GameObject& cell = Root("cell", {50.0f, 50.0f, 0.0f});
    GameObject& box = cell.CreateChild("box");
    GameObject& layer = Root("animation layer", {0.0f, 0.0f, 0.0f});
    int landings = 0;
    int completions = 0;
    AnimationHelper::AnimateNewBox(box.Rect(), Vec3{}, Vec3{300.0f, 0.0f, 0.0f}, layer.Rect(), [&] { ++landings; },
                                   [&] { ++completions; });
    // After 15 frames, or 0.25 s, the box is still in flight. Destroying it now drops the landing
    // callback but keeps the completion, so a completion handler must not assume that the box
    // exists.
    Frames(15);
    Platform::Engine::Destroy(box);
    Frames(40);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cell.ChildCount(), 0u);
}

TEST_F(AnimationHelperTest, TheMergeFlipTurnsTheOldMinerAwayAndTheNewOneBack) {
    GameObject& oldMiner = Root("old", {0.0f, 0.0f, 0.0f});
    GameObject& newMiner = Root("new", {0.0f, 0.0f, 0.0f});
    Ref<RectTransform> current(oldMiner.Rect());
    std::optional<double> rotatedAt;
    std::optional<float> oldAngleAtSwap;
    std::optional<float> newAngleAtSwap;

    // The miner is given as a function and looked up again after the swap callback, which
    // redirects it. The first half therefore turns the old miner to 50 degrees and the second
    // turns the new one from 50 back to 0.
    AnimationHelper::AnimateMerge([&] { return current; },
                                  [&] {
                                      rotatedAt = Now();
                                      oldAngleAtSwap = oldMiner.Rect().Rotation();
                                      newAngleAtSwap = newMiner.Rect().Rotation();
                                      current = Ref<RectTransform>(newMiner.Rect());
                                  });
    // Three frames are 0.05 s, half of the first turn; five more reach 0.13 s, just past the swap
    // at 0.1 s.
    Frames(3);
    EXPECT_GT(oldMiner.Rect().Rotation(), 0.0f);
    EXPECT_LT(oldMiner.Rect().Rotation(), 50.0f);
    Frames(5);
    ASSERT_TRUE(rotatedAt.has_value());
    EXPECT_NEAR(*rotatedAt, 0.1, FrameSlack);
    EXPECT_FLOAT_EQ(*oldAngleAtSwap, 50.0f);
    EXPECT_FLOAT_EQ(*newAngleAtSwap, 0.0f) << "the new miner is untouched before the swap";
    EXPECT_GT(newMiner.Rect().Rotation(), 0.0f) << "the second half starts from 50 degrees";
    Frames(10);
    EXPECT_FLOAT_EQ(newMiner.Rect().Rotation(), 0.0f);
    EXPECT_FLOAT_EQ(oldMiner.Rect().Rotation(), 50.0f) << "the old miner keeps the first half's end";
}

// Adds a start point, an end point and two miners with mirrored anchors and angles. The base
// fixture's runtime already exists when these members are initialised, which lets the initialisers
// create scene objects.
class MinerLaunchTest : public AnimationHelperTest {
protected:
    MinerLaunchTest()
        : from(Root("from", {100.0f, 100.0f, 0.0f})),
          to(Root("to", {500.0f, 900.0f, 0.0f})),
          left(Launched("left", {50.0f, 300.0f, 0.0f}, 20.0f, 40.0f)),
          right(Launched("right", {150.0f, 300.0f, 0.0f}, -20.0f, -40.0f)) {}

    // The anchor is a root of its own, so it stays in place while the miner flies. The miner
    // starts inactive, which makes its activation by the launch visible to the tests.
    MinerAnimationSetup& Launched(const std::string& name, Vec3 anchorAt, float start, float end) {
        GameObject& miner = Root(name, {0.0f, 0.0f, 0.0f});
        GameObject& anchor = Root(name + " anchor", anchorAt);
        auto& setup = miner.AddComponent<MinerAnimationSetup>();
        setup.SetAnchor(Ref<RectTransform>(anchor.Rect()));
        setup.SetRotationStart(start);
        setup.SetRotationEnd(end);
        miner.SetActive(false);
        return setup;
    }

    GameObject& from;
    GameObject& to;
    MinerAnimationSetup& left;
    MinerAnimationSetup& right;
};

TEST_F(MinerLaunchTest, ALaunchPassesItsAnchorAndEndsHiddenAtTheEndPoint) {
    auto launch = AnimationHelper::LaunchMiner(left, from.Rect(), to.Rect());
    EXPECT_TRUE(left.GetGameObject().ActiveSelf());
    EXPECT_EQ(left.Rect().Position(), from.Rect().Position());
    // Two steps of 0.1 s end exactly on the anchor, so position and start angle can be compared
    // without tolerance. Five more reach 0.7 s, still in flight, and the last three reach 1.0 s,
    // past the end.
    runtime.RunFrames(2, 0.1f);
    EXPECT_EQ(left.Rect().Position(), (Vec3{50.0f, 300.0f, 0.0f})) << "at the anchor after 0.2 s";
    EXPECT_FLOAT_EQ(left.Rect().Rotation(), 20.0f);
    runtime.RunFrames(5, 0.1f);
    EXPECT_FALSE(launch.IsCompleted()) << "0.7 s";
    runtime.RunFrames(3, 0.1f);
    EXPECT_TRUE(launch.IsCompleted());
    EXPECT_EQ(launch.Status(), Platform::Tasks::Detail::TaskStatus::Succeeded);
    EXPECT_FALSE(left.GetGameObject().ActiveSelf());
    EXPECT_EQ(left.Rect().Position(), to.Rect().Position());
    EXPECT_FLOAT_EQ(left.Rect().Rotation(), 40.0f);
}

TEST_F(MinerLaunchTest, TheMaxLevelRevealCompletesOnceAfterBothLaunchesHaveEnded) {
    int completions = 0;
    std::optional<double> completedAt;
    bool bothHidden = false;
    AnimationHelper::AnimateMaxLevelIncreased(left, right, from.Rect(), to.Rect(), [&] {
        ++completions;
        completedAt = Now();
        // Read inside the callback, so it proves that both miners were hidden before the
        // completion ran and not merely by the end of the test.
        bothHidden = !left.GetGameObject().ActiveSelf() && !right.GetGameObject().ActiveSelf();
    });
    EXPECT_TRUE(right.GetGameObject().ActiveSelf());
    // 45 frames are 0.75 s, just short of the end at 0.8 s; 30 more bring the clock to 1.25 s.
    Frames(45);
    EXPECT_EQ(completions, 0);
    Frames(30);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(completedAt.has_value());
    // Allows 2.5 frames, one more than FrameSlack.
    EXPECT_NEAR(*completedAt, 0.8, 2.5 / 60.0);
    EXPECT_TRUE(bothHidden);
    EXPECT_FLOAT_EQ(right.Rect().Rotation(), -40.0f);
}

// The left miner goes after 20 frames, about 0.33 s, in mid-flight. The completion then never
// comes, even though the right miner finishes and hides, so nothing essential may depend on that
// callback alone.
TEST_F(MinerLaunchTest, ALaunchEndsCancelledWhenItsMinerIsDestroyedAndTheRevealNeverCompletes) {
    int completions = 0;
    AnimationHelper::AnimateMaxLevelIncreased(left, right, from.Rect(), to.Rect(), [&] { ++completions; });
    Frames(20);
    Platform::Engine::Destroy(left.GetGameObject());
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(right.GetGameObject().ActiveSelf()) << "the other launch still ends";
}

TEST(HapticsHelperTest, AMergeToANewHighestLevelIsHeavyAndAnyOtherMedium) {
    Tests::Support::RecordingDesktop backend;
    HapticsHelper::MergeHaptics(true);
    HapticsHelper::MergeHaptics(false);
    using Platform::Application::HapticImpact;
    EXPECT_EQ(backend.impacts, (std::vector<HapticImpact>{HapticImpact::Heavy, HapticImpact::Medium}));
}

} // namespace
} // namespace Animation
