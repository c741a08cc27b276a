/*
 * Runs tweens on real scene objects through the engine's frame loop, and awaits them from
 * coroutine tasks. The fixture owns a runtime with one root object; the tests start tweens on it,
 * advance whole frames and then read the transform, the tween or the task status. The tweens live
 * in the process-wide TweenManager::Main(), not in the fixture, so it has to be emptied around
 * each test. Expected times depend on the order inside a frame, where waiting tasks resume before
 * the tweens move.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenFrameHook.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Platform::Tween {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Engine::Vec3;

class SceneTweensTest : public ::testing::Test {
protected:
    // TweenManager::Main() outlives a single test, so leftovers are killed before this test starts
    // its own tweens. The position is set away from the targets used below, so that a move has a
    // distance to cover.
    SceneTweensTest() : object(runtime.ActiveScene().CreateRoot("object")) {
        Log::SetConsoleEnabled(false);
        TweenManager::Main().KillAll();
        object.Rect().SetSizeDelta({100.0f, 100.0f});
        object.Rect().SetPosition({500.0f, 500.0f, 0.0f});
    }
    // A destructor body runs before the members are destroyed, so the tweens are killed while the
    // runtime and the object they write to still exist.
    ~SceneTweensTest() override {
        TweenManager::Main().KillAll();
        Log::SetConsoleEnabled(true);
    }

    void Frames(int count, float seconds = 1.0f / 60.0f) { runtime.RunFrames(count, seconds); }

    // Must stay declared before object: members are initialised in declaration order, and object
    // refers to something created in this runtime's scene.
    Engine::Runtime runtime;
    GameObject& object;
};

TEST_F(SceneTweensTest, EachTargetReachesItsEndValue) {
    struct TargetCase {
        std::string name;
        std::function<TweenPtr(Engine::RectTransform&)> start;
        std::function<bool(const Engine::RectTransform&)> atEnd;
    };
    const TargetCase cases[] = {
        {"scale", [](auto& r) { return ScaleTo(r, Vec3{1.4f, 1.0f, 0.0f}, 0.1f); },
         [](const auto& r) { return r.LocalScale() == Vec3{1.4f, 1.0f, 0.0f}; }},
        {"world position", [](auto& r) { return MoveTo(r, Vec3{100.0f, 200.0f, 0.0f}, 0.5f); },
         [](const auto& r) { return r.Position() == Vec3{100.0f, 200.0f, 0.0f}; }},
        {"local position", [](auto& r) { return LocalMoveTo(r, Vec3{10.0f, 20.0f, 0.0f}, 0.5f); },
         [](const auto& r) { return r.LocalPosition() == Vec3{10.0f, 20.0f, 0.0f}; }},
        {"anchored position", [](auto& r) { return AnchorPosTo(r, Vec2{0.0f, 0.0f}, 1.0f); },
         [](const auto& r) { return r.AnchoredPosition() == Vec2{0.0f, 0.0f}; }},
        {"rotation", [](auto& r) { return RotateTo(r, Vec3{0.0f, 0.0f, 50.0f}, 0.1f); },
         [](const auto& r) { return r.Rotation() == 50.0f; }},
        {"local rotation", [](auto& r) { return LocalRotateTo(r, Vec3{0.0f, 0.0f, -2160.0f}, 5.0f, RotateMode::FastBeyond360); },
         [](const auto& r) { return r.LocalRotation() == -2160.0f; }},
        {"jump", [](auto& r) { return JumpTo(r, Vec3{800.0f, 300.0f, 0.0f}, 200.0f, 1, 0.2f); },
         [](const auto& r) { return r.Position() == Vec3{800.0f, 300.0f, 0.0f}; }},
    };
    for (const auto& c : cases) {
        // All cases share one object, so scale and position go back to a state that is not yet the
        // end value. Rotation is not reset: the local rotation case starts from what the rotation
        // case left.
        object.Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
        object.Rect().SetPosition({500.0f, 500.0f, 0.0f});
        auto tween = c.start(object.Rect());
        // Two frames are about 0.033 s, less than the shortest duration in the table (0.1 s), so
        // no case can be finished here.
        Frames(2);
        EXPECT_TRUE(tween->IsActive()) << c.name;
        EXPECT_FALSE(c.atEnd(object.Rect())) << c.name << " is still on its way";
        // 320 more frames are about 5.3 s, enough for the longest case of 5 s. A longer case added
        // to the table needs more frames here.
        Frames(320);
        EXPECT_TRUE(tween->IsCompleted()) << c.name;
        EXPECT_TRUE(c.atEnd(object.Rect())) << c.name;
    }
}

TEST_F(SceneTweensTest, TheRuntimeDrivesSceneTweensOnceWithoutBeingAsked) {
    auto move = MoveTo(object.Rect(), Vec3{1500.0f, 500.0f, 0.0f}, 1.0f);
    move->SetEase(Ease::Linear);
    const auto hook = DriveTweens(runtime);
    // Asking again returns the hook that is already installed. A second hook would advance the
    // tweens twice a frame, and the move would be at its end, 1500, after these five frames
    // instead of half way.
    EXPECT_EQ(DriveTweens(runtime), hook);
    Frames(5, 0.1f);
    EXPECT_NEAR(object.Rect().Position().x, 1000.0f, 0.01f) << "half way after half the time";
}

TEST_F(SceneTweensTest, APunchOfTheScaleEndsWhereItStarted) {
    object.Rect().SetLocalScale({1.25f, 1.25f, 1.25f});
    float smallest = 1.25f;
    auto punch = PunchScale(object.Rect(), Vec3{-0.25f, -0.25f, -0.25f}, 0.3f, 3, 0.25f);
    // The limit of 30 frames is 0.5 s against a punch of 0.3 s, so a punch that never ends fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 30 && punch->IsActive(); ++i) {
        Frames(1);
        smallest = std::min(smallest, object.Rect().LocalScale().x);
    }
    EXPECT_FALSE(punch->IsActive());
    // The end value equals the start value, so only the smallest scale seen on the way proves that
    // the punch moved at all. The full punch would reach 1.25 - 0.25 = 1.0.
    EXPECT_LT(smallest, 1.15f);
    EXPECT_EQ(object.Rect().LocalScale(), (Vec3{1.25f, 1.25f, 1.25f}));
}

TEST_F(SceneTweensTest, ColourAndAlphaOfGraphics) {
    auto& image = object.AddComponent<UI::Image>();
    image.SetColor(Engine::Color::Clear());
    auto& text = object.CreateChild("label").AddComponent<UI::Text>();
    text.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    ColorTo(image, Engine::Color::White(), 0.3f);
    FadeTo(text, 0.0f, 0.3f);
    // 30 frames are 0.5 s, past the 0.3 s of both tweens, which run side by side on different
    // components.
    Frames(30);
    EXPECT_EQ(image.GetColor(), Engine::Color::White());
    // A fade changes the alpha alone: the red set above is still there at alpha 0.
    EXPECT_EQ(text.GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(SceneTweensTest, TweensRunOnInactiveObjectsAndDieWithDestroyedOnes) {
    object.SetActive(false);
    auto scale = ScaleTo(object.Rect(), 2.0f, 0.1f);
    Frames(10);
    // The overload taking a single number applies it to all three axes.
    EXPECT_EQ(object.Rect().LocalScale(), (Vec3{2.0f, 2.0f, 2.0f}));

    auto move = MoveTo(object.Rect(), Vec3{0.0f, 0.0f, 0.0f}, 1.0f);
    std::vector<TweenEnd> ends;
    move->SubscribeEnd([&](TweenEnd end) { ends.push_back(end); });
    Frames(5);
    Engine::Destroy(object);
    Frames(1); // the destruction takes effect at the end of this frame
    // The object is gone only after the previous frame, so it takes this further one for the tween
    // update to notice and end the tween.
    Frames(1);
    EXPECT_FALSE(move->IsActive());
    // Exactly one notice, and it says Killed: a few frames are far from the 1 s the move needs,
    // and losing the target does not count as completing.
    EXPECT_EQ(ends, std::vector<TweenEnd>{TweenEnd::Killed});
}

TEST_F(SceneTweensTest, ALinkToAnotherObjectEndsTheTweenWithIt) {
    GameObject& owner = runtime.ActiveScene().CreateRoot("owner");
    auto shake = ShakePosition(object.Rect(), 0.5f, Vec3{20.0f, 10.0f, 0.0f}, 10, 90.0f, false, true);
    // The shake moves object but is linked to owner, so it must end with owner although its own
    // target lives on. The huge loop count keeps it from ending by itself: 60 frames already pass
    // its 0.5 s length twice.
    shake->SetEase(Ease::Linear).SetLoops(2147483647).SetLink(owner.SelfRef());
    Frames(60);
    EXPECT_TRUE(shake->IsActive());
    Engine::Destroy(owner);
    Frames(2);
    EXPECT_FALSE(shake->IsActive());
    EXPECT_FALSE(shake->IsCompleted());
}

// The coroutine keeps references to rect and journal across its suspensions, so both must outlive
// the task. The token is taken by value and handed to both awaits, so a cancel reaches whichever
// step is running.
Tasks::Task<void> TwoSteps(Engine::RectTransform& rect, std::vector<std::string>& journal,
                           Tasks::CancellationToken token) {
    journal.push_back("scale");
    co_await AwaitEnd(ScaleTo(rect, 0.5f, 0.5f), token);
    // Time is written in tenths of a second, rounded by the added 0.5 before the cast cuts it off:
    // 0.6 s becomes 6 even if the summed frame times come out slightly below it.
    journal.push_back("move at " + std::to_string(static_cast<int>(Engine::Time().Time() * 10.0 + 0.5)));
    co_await AwaitEnd(MoveTo(rect, Vec3{0.0f, 0.0f, 0.0f}, 0.5f), token);
    journal.push_back("done at " + std::to_string(static_cast<int>(Engine::Time().Time() * 10.0 + 0.5)));
}

TEST_F(SceneTweensTest, ATaskAwaitsTweensOneAfterTheOtherWithoutLosingTime) {
    // The await resumes in the frame after the one whose tween phase ended the tween (tasks
    // resume before the tweens move); the next tween moves in that frame already, so the two
    // half seconds end at 1.0 s, seen at 1.1 s.
    std::vector<std::string> journal;
    auto task = TwoSteps(object.Rect(), journal, {});
    // Frames 1 to 5 finish the scale, and frame 6 resumes the task and logs 6. The move uses
    // frames 6 to 10, and frame 11 logs 11, which falls into the second batch of eight.
    Frames(8, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"scale", "move at 6"}));
    Frames(8, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"scale", "move at 6", "done at 11"}));
    EXPECT_EQ(task.Status(), Tasks::Detail::TaskStatus::Succeeded);
    EXPECT_EQ(object.Rect().Position(), (Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(SceneTweensTest, CancellingTheTaskKillsTheRunningTweenAndSkipsTheRest) {
    std::vector<std::string> journal;
    Tasks::CancellationTokenSource source;
    auto task = TwoSteps(object.Rect(), journal, source.Token());
    Frames(2, 0.1f);
    source.Cancel();
    const Vec3 scaleAtCancel = object.Rect().LocalScale();
    // The scale had 0.3 s left when it was cancelled and these frames last 1 s, so a tween still
    // running would visibly change the scale.
    Frames(10, 0.1f);
    // The cancelled await does not return normally, so the lines after it in TwoSteps are not
    // reached and the move is never started.
    EXPECT_EQ(journal, std::vector<std::string>{"scale"});
    EXPECT_EQ(task.Status(), Tasks::Detail::TaskStatus::Canceled);
    EXPECT_EQ(object.Rect().LocalScale(), scaleAtCancel) << "the tween was killed, not completed";
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(SceneTweensTest, AnAwaitEndsWhenTheTweenIsKilledOrItsObjectDestroyed) {
    auto killed = ScaleTo(object.Rect(), 3.0f, 1.0f);
    auto first = AwaitEnd(killed);
    auto destroyedTween = MoveTo(object.Rect(), Vec3{0.0f, 0.0f, 0.0f}, 1.0f);
    auto second = AwaitEnd(destroyedTween);
    Frames(2);
    killed->Kill();
    // No frame runs between the kill and this check: Kill itself finishes the await. A killed
    // tween is an ordinary end for the waiter, not an error or a cancellation.
    EXPECT_EQ(first.Status(), Tasks::Detail::TaskStatus::Succeeded);
    Engine::Destroy(object);
    Frames(3);
    EXPECT_EQ(second.Status(), Tasks::Detail::TaskStatus::Succeeded);

    // Awaiting a tween that has already ended gives a finished task at once, without a frame.
    auto already = AwaitEnd(killed);
    EXPECT_EQ(already.Status(), Tasks::Detail::TaskStatus::Succeeded);
    Tasks::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // With no tween there is nothing to wait for, yet a token cancelled beforehand still decides
    // the result.
    auto none = AwaitEnd(nullptr, cancelled.Token());
    EXPECT_EQ(none.Status(), Tasks::Detail::TaskStatus::Canceled);
}

// A box landing in its cell, as the field plays it: two squashes, a jump, the landing, two more
// squashes; each step awaited before the next.
Tasks::Task<void> LandBox(Engine::RectTransform& box, Vec3 to, double& landedAt, double& doneAt) {
    // The box and both time variables are held by reference and must outlive the task. Each squash
    // starts from the scale the previous one left, so the order of the steps matters.
    co_await AwaitEnd(ScaleTo(box, Vec3{1.4f, 1.0f, 0.0f}, 0.1f));
    co_await AwaitEnd(ScaleTo(box, Vec3{1.0f, 1.3f, 0.0f}, 0.1f));
    auto jump = JumpTo(box, to, 200.0f, 1, 0.2f);
    jump->SetEase(Ease::Linear);
    co_await AwaitEnd(jump);
    landedAt = Engine::Time().Time();
    co_await AwaitEnd(ScaleTo(box, Vec3{1.4f, 1.0f, 0.0f}, 0.1f));
    co_await AwaitEnd(ScaleTo(box, Vec3{1.0f, 1.0f, 0.0f}, 0.1f));
    doneAt = Engine::Time().Time();
}

TEST_F(SceneTweensTest, AwaitedStepsKeepTheirTotalTimeAtSixtyFramesASecond) {
    double landedAt = -1.0;
    double doneAt = -1.0;
    auto task = LandBox(object.Rect(), Vec3{200.0f, 300.0f, 0.0f}, landedAt, doneAt);
    Frames(60);
    EXPECT_EQ(task.Status(), Tasks::Detail::TaskStatus::Succeeded);
    EXPECT_EQ(object.Rect().Position(), (Vec3{200.0f, 300.0f, 0.0f}));
    EXPECT_EQ(object.Rect().LocalScale(), (Vec3{1.0f, 1.0f, 0.0f}));
    // Each step is seen one frame after its end, but the next one runs in that frame already,
    // so the delays do not add up.
    EXPECT_NEAR(landedAt, 0.4, 1.5 / 60.0);
    // The steps sum to 0.1 + 0.1 + 0.2 = 0.4 s up to the landing and 0.6 s with the last two
    // squashes. The tolerance of one and a half frames allows the single late frame; if each of
    // the five awaits lost a frame, the end would be 5/60 s late and fail.
    EXPECT_NEAR(doneAt, 0.6, 1.5 / 60.0);
}

} // namespace
} // namespace Platform::Tween
