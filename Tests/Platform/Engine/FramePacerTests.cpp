#include "Platform/Engine/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Tasks/MainThread.h"

using Platform::Engine::FramePacer;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

} // namespace

// Frame n is due at the start plus n periods whatever each frame's work took, as long as the loop
// keeps up; one that falls more than a period behind counts afresh from where it is.
TEST(FramePacerTest, FramesAreDueByDeadlinesNotByAPeriodAfterEachFramesWork) {
    const Clock::time_point start{};
    FramePacer pacer(10ms, start);
    EXPECT_EQ(pacer.Due(), start + 10ms);

    struct Step {
        Clock::duration startsAt; // when the due frame actually starts, from the start
        Clock::duration nextDue;  // when the frame after it is due then
    };
    const Step steps[] = {
        {10ms, 20ms}, // on time
        {20ms, 30ms}, // on time again: frames do not drift by the time their work took
        {36ms, 40ms}, // late by less than a period: the next frame is due on the beat still
        {40ms, 50ms},
        {75ms, 85ms}, // late by more than a period: no burst of frames to catch up
        {85ms, 95ms},
    };
    for (const auto& step : steps) {
        pacer.Advance(start + step.startsAt);
        EXPECT_EQ(pacer.Due(), start + step.nextDue) << "frame starting at " << step.startsAt.count() / 1000000 << " ms";
    }
}

// The wait for the next frame is the runtime's idle wait: the platform's waiters get the frame's
// deadline (the transport spends it on its sockets).
TEST(FramePacerTest, TheTimeUntilTheNextFrameGoesToThePlatformsIdleWaiters) {
    Platform::Engine::Runtime runtime;
    auto& mainThread = Platform::Tasks::MainThread::Instance();
    std::vector<Clock::time_point> deadlines;
    const auto poller = mainThread.AddPoller([] {}, [&](Platform::Tasks::IdleDeadline deadline) {
        deadlines.push_back(deadline);
        return Platform::Tasks::IdleWait::Nothing;
    });
    FramePacer pacer(5ms);
    const auto due = pacer.Due();
    runtime.RunFrame(0.005f);
    pacer.WaitForNextFrame(runtime);
    mainThread.RemovePoller(poller);

    EXPECT_GE(Clock::now(), due);
    ASSERT_FALSE(deadlines.empty());
    EXPECT_EQ(deadlines.front(), due);
    EXPECT_GT(pacer.Due(), due);
}
