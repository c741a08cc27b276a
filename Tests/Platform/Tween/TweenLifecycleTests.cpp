/*
 * Drives tweens step by step through a manager and checks how they start, loop and end: completed,
 * killed, cut off with their target, or stopped by an exception. The fixture holds one manager and
 * one float, and most tweens read and write that float through lambdas, so a test sees progress by
 * reading it back. Time passes only through Update, so results depend on the steps given and not
 * on the clock. Tests keep the returned handle to ask for the state of a tween after the manager
 * has let it go.
 */
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Log/LogCapture.h"
#include "Platform/Tasks/LifetimeToken.h"
#include "Platform/Tween/Tweens.h"

namespace Platform::Tween {
namespace {

class TweenLifecycleTest : public ::testing::Test {
protected:
    // Tweens made here share the one float, so when two run at once the one updated last decides
    // what a test reads.
    std::shared_ptr<ValueTween<float>> TweenValue(float end, float duration) {
        return To(manager, [this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }

    // The seconds are per frame, not in total: Run(0.5f, 3) passes one and a half seconds.
    void Run(float seconds, int frames) {
        for (int i = 0; i < frames; ++i) {
            manager.Update(seconds);
        }
    }

    TweenManager manager;
    float value = 0.0f;
};

TEST_F(TweenLifecycleTest, RunsWithTheDefaultEaseAndCompletesOnce) {
    int completions = 0;
    auto tween = TweenValue(10.0f, 1.0f);
    tween->OnComplete([&] { ++completions; });

    // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time, so 7.5 of 10; a linear ease would give 5.
    Run(0.5f, 1);
    EXPECT_FLOAT_EQ(value, 7.5f); // OutQuad at one half
    EXPECT_TRUE(tween->IsActive());

    // The first of these frames reaches the end; the other two would raise the count above one if
    // a finished tween were still updated.
    Run(0.5f, 3);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, ReadsItsStartAtTheFirstUpdateUnlessGivenOne) {
    auto tween = TweenValue(10.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    value = 6.0f; // set after making the tween, in the same frame
    // Starting from 6, half way to 10 is 8. A start read when the tween was made would be 0 and
    // give 5.
    Run(0.5f, 1);
    EXPECT_FLOAT_EQ(value, 8.0f);

    auto from = TweenValue(1.0f, 1.0f);
    from->From(-1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(value, -1.0f) << "From applies at once";
    // The first tween is still running and writes 9 in this update. The check relies on the later
    // tween writing after it: -1 + 2 * 0.25 = -0.5.
    Run(0.25f, 1);
    EXPECT_FLOAT_EQ(value, -0.5f);
}

TEST_F(TweenLifecycleTest, LoopsRestartFromTheStartAndEndlessCountsNeverComplete) {
    struct LoopCase {
        int32_t loops;
        float seconds; // in 0.1 s frames
        bool active;
        float value;
    };
    // A count of 0 plays once, like 1, and -1 has no end. Runs that should finish get one frame
    // more than they need, so rounding in the summed steps cannot decide the outcome. Active cases
    // stop half way through a pass, where 4 * 0.5 = 2.
    const LoopCase cases[] = {
        {1, 1.1f, false, 4.0f},
        {3, 2.5f, true, 2.0f},
        {3, 3.1f, false, 4.0f},
        {0, 1.1f, false, 4.0f},
        {-1, 100.5f, true, 2.0f},
        {2147483647, 100.5f, true, 2.0f},
    };
    for (const auto& c : cases) {
        // A manager for each case, so a tween still running when its case ends is never updated
        // again after the locals it refers to are gone.
        TweenManager loopManager;
        float v = 0.0f;
        int completions = 0;
        auto tween = To(loopManager, [&] { return v; }, [&](const float& x) { v = x; }, 4.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(c.loops).OnComplete([&] { ++completions; });
        // Adding a half rounds to the nearest frame, since the cast alone would drop a frame from
        // a product just under a whole number; 2.5 s gives 25 frames.
        const int frames = static_cast<int>(c.seconds * 10.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            loopManager.Update(0.1f);
        }
        EXPECT_EQ(tween->IsActive(), c.active) << "loops " << c.loops;
        // 0.1 has no exact binary form and the error adds up over as many as 1005 frames, hence
        // the tolerance.
        EXPECT_NEAR(v, c.value, 1e-3) << "loops " << c.loops;
        EXPECT_EQ(completions, c.active ? 0 : 1) << "loops " << c.loops;
    }
}

TEST_F(TweenLifecycleTest, OneLongFrameCanPassSeveralLoops) {
    auto tween = TweenValue(4.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(5);
    // 3.5 s passes three whole loops and leaves half of the fourth: 4 * 0.5 = 2. The time beyond a
    // loop's end is carried over, not dropped.
    Run(3.5f, 1);
    EXPECT_EQ(tween->CompletedLoops(), 3);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Run(10.0f, 1);
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenLifecycleTest, KillWithOrWithoutCompleting) {
    struct KillCase {
        bool complete;
        float value;
        int completions;
        TweenEnd end;
    };
    // At a quarter of the first loop the value is 8 * 0.25 = 2. A plain kill leaves it there; a
    // completing one jumps to 8, skips the two loops left and calls OnComplete once.
    const KillCase cases[] = {
        {false, 2.0f, 0, TweenEnd::Killed},
        {true, 8.0f, 1, TweenEnd::Completed},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        int completions = 0;
        std::vector<TweenEnd> ends;
        auto tween = TweenValue(8.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
        tween->SubscribeEnd([&](TweenEnd end) { ends.push_back(end); });
        Run(0.25f, 1);

        tween->Kill(c.complete);
        // Further updates show that a killed tween no longer writes its value.
        Run(0.25f, 2);

        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(ends, std::vector<TweenEnd>{c.end});
        EXPECT_FALSE(tween->IsActive());
        tween->Kill(true); // a second kill changes nothing
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenLifecycleTest, CompletingBeforeTheFirstUpdateJumpsToTheEnd) {
    auto tween = TweenValue(5.0f, 1.0f);
    tween->Complete();
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(tween->IsCompleted());
}

TEST_F(TweenLifecycleTest, ALinkedTweenDiesWithItsObject) {
    auto object = std::make_unique<Platform::Tasks::LifetimeToken>();
    int completions = 0;
    std::vector<TweenEnd> ends;
    auto tween = TweenValue(10.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLink(object->Watch()).OnComplete([&] { ++completions; });
    tween->SubscribeEnd([&](TweenEnd end) { ends.push_back(end); });
    Run(0.5f, 1);
    EXPECT_FLOAT_EQ(value, 5.0f);

    object.reset();
    // The link is noticed during this update and before the setter runs, or the value would have
    // moved on to 6.
    Run(0.1f, 1);

    EXPECT_FLOAT_EQ(value, 5.0f) << "a gone object is not touched again";
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ends, std::vector<TweenEnd>{TweenEnd::Killed});
}

TEST_F(TweenLifecycleTest, ATweenWhoseTargetIsGoneIsKilled) {
    bool alive = true;
    auto tween = TweenValue(10.0f, 1.0f);
    tween->SetTargetAlive([&] { return alive; });
    Run(0.5f, 1);
    const float before = value;
    alive = false;
    // The predicate is asked before the value is written; with the default ease this step would
    // otherwise have moved it from 7.5 to 8.4.
    Run(0.1f, 1);
    EXPECT_EQ(value, before);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenLifecycleTest, EndListenersHearOnceAndADisposedOneHearsNothing) {
    int kept = 0;
    int disposed = 0;
    auto tween = TweenValue(1.0f, 0.2f);
    tween->SubscribeEnd([&](TweenEnd end) {
        EXPECT_EQ(end, TweenEnd::Completed);
        ++kept;
    });
    tween->SubscribeEnd([&](TweenEnd) { ++disposed; })->Dispose();
    // Runs well past the 0.2 s end, so a listener told more than once would show in the count.
    Run(0.1f, 5);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(disposed, 0);

    int late = 0;
    // Subscribing after the end still returns something that can be disposed, so callers need no
    // special case.
    tween->SubscribeEnd([&](TweenEnd) { ++late; })->Dispose();
    EXPECT_EQ(late, 0) << "an ended tween tells no new listener";
}

TEST_F(TweenLifecycleTest, ACallbackHoldingItsOwnTweenIsFreedAtTheEnd) {
    std::weak_ptr<Tween> watch;
    {
        auto tween = TweenValue(1.0f, 0.1f);
        // The callbacks own the tween that owns them, a cycle that shared pointers cannot break by
        // themselves. The tween must drop its callbacks when it ends, and the manager its own
        // reference, for the weak pointer to expire.
        tween->OnComplete([tween] { (void)tween; });
        tween->SubscribeEnd([tween](TweenEnd) { (void)tween; });
        watch = tween;
    }
    Run(0.2f, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenLifecycleTest, AFailingSetterOrCallbackIsLoggedAndTheOthersGoOn) {
    LogCapture log;
    float other = 0.0f;
    std::vector<TweenEnd> ends;
    // At 0.2 s this tween is far from its 1 s end, so only the exception can have stopped it; it
    // ends as Killed.
    auto failing = To(manager, [] { return 0.0f; }, [](const float&) { throw std::runtime_error("broken setter"); },
                      1.0f, 1.0f);
    failing->SubscribeEnd([&](TweenEnd end) { ends.push_back(end); });
    auto throwingCallback = To(manager, [&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.1f);
    throwingCallback->OnComplete([] { throw std::runtime_error("broken callback"); });
    throwingCallback->SubscribeEnd([&](TweenEnd end) { ends.push_back(end); });
    // Made after the two that throw, so it shows that the manager goes on to later tweens in the
    // same update.
    auto fine = TweenValue(1.0f, 0.1f);

    Run(0.2f, 1);

    EXPECT_FALSE(failing->IsActive());
    // An exception from OnComplete comes too late to change the outcome: the tween counts as
    // completed and its end listeners are still told.
    EXPECT_TRUE(throwingCallback->IsCompleted());
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(ends, (std::vector<TweenEnd>{TweenEnd::Killed, TweenEnd::Completed}));
    EXPECT_TRUE(log.Contains("broken setter"));
    EXPECT_TRUE(log.Contains("broken callback"));
}

TEST_F(TweenLifecycleTest, ATweenStartedByACallbackMovesFromTheNextUpdate) {
    std::shared_ptr<ValueTween<float>> second;
    auto first = TweenValue(1.0f, 0.1f);
    first->OnComplete([&] {
        // This adds to the manager while it is updating. The new tween must wait for the next
        // update, where it reads its start as 1 and reaches 1 + 2 * 0.5 = 2.
        second = TweenValue(3.0f, 1.0f);
        second->SetEase(Ease::Linear);
    });
    Run(0.1f, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(value, 1.0f);
    Run(0.5f, 1);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenLifecycleTest, KillAllEndsEveryTweenAlsoFromInsideAnUpdate) {
    auto a = TweenValue(1.0f, 1.0f);
    float other = 0.0f;
    auto b = To(manager, [&] { return other; }, [&](const float& v) {
        other = v;
        // Kills all three from inside the update, with one tween already moved, one in its setter
        // and one still to come. The manager's loop has to survive that and leave nothing active.
        manager.KillAll();
    }, 1.0f, 1.0f);
    auto c = TweenValue(2.0f, 1.0f);
    Run(0.1f, 1);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, ZeroOrBrokenDurationsCompleteAtTheFirstUpdate) {
    // NaN compares false with everything, so a test such as duration <= 0 alone would miss it and
    // the tween might never end.
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        value = 0.0f;
        auto tween = TweenValue(3.0f, duration);
        Run(0.016f, 1);
        EXPECT_EQ(value, 3.0f);
        EXPECT_TRUE(tween->IsCompleted());
    }
}

} // namespace
} // namespace Platform::Tween
