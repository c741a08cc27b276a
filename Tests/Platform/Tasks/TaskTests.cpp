#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Tasks;
using Platform::Engine::FramePhase;
using Platform::Engine::FrameClock;
using ::testing::ElementsAre;

namespace {

// Members are destroyed in reverse order, so the runtime goes before the journal that its hooks
// and behaviours refer to.
class TaskTest : public ::testing::Test {
protected:
    void Frame(float seconds = 0.1f) { runtime.RunFrame(seconds); }
    EngineTests::QuietLog quiet;
    std::vector<std::string> journal;
    Platform::Engine::Runtime runtime;
};

// The second entry is written only if the delay ends normally; a cancelled delay throws at the
// await and skips it. The journal is a reference and has to outlive the task.
Task<void> Waiter(std::vector<std::string>& journal, float seconds, CancellationToken token = {}) {
    journal.push_back("start");
    co_await Delay(seconds, token);
    journal.push_back("done");
}

TEST_F(TaskTest, DelayCountsScaledFrameTime) {
    runtime.Clock().SetTimeScale(2.0f);
    Task<void> task = Waiter(journal, 1.0f);
    EXPECT_THAT(journal, ElementsAre("start"));
    // Four frames give 0.8 scaled seconds, short of the delay of 1; the fifth reaches it.
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);  // 0.2 scaled seconds each
    }
    EXPECT_FALSE(task.IsCompleted());
    Frame(0.1f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("start", "done"));
}

TEST_F(TaskTest, AContinuationNeverRunsInsideTheCallThatCompletesIt) {
    TaskCompletionSource<int> source;
    // The lambda captures nothing and takes what it needs as parameters. Those are kept in the
    // coroutine's frame, while captures would live in the lambda object and could be gone on
    // resumption.
    auto consumer = [](Task<int> awaited, std::vector<std::string>& journal) -> Task<void> {
        int value = co_await awaited;
        journal.push_back("got " + std::to_string(value));
    };
    Task<void> task = consumer(source.GetTask(), journal);
    source.TrySetResult(7);
    journal.push_back("after set");
    EXPECT_FALSE(task.IsCompleted());
    // The hook marks the update phase, so the journal shows that the continuation ran after it in
    // the same frame.
    runtime.AddHook(FramePhase::Update, [&](const FrameClock&) { journal.push_back("update"); });
    Frame();
    EXPECT_THAT(journal, ElementsAre("after set", "update", "got 7"));
    EXPECT_TRUE(task.IsCompleted());
    // Even a zero delay waits for a continuations phase.
    Task<void> zero = Waiter(journal, 0.0f);
    EXPECT_FALSE(zero.IsCompleted());
    Frame();
    EXPECT_TRUE(zero.IsCompleted());
}

TEST_F(TaskTest, ResultsOfUnfinishedOrEmptyTasksThrowInsteadOfReadingGarbage) {
    TaskCompletionSource<int> source;
    EXPECT_THROW(source.GetTask().Result(), std::logic_error);
    EXPECT_THROW(Task<int>().Result(), std::logic_error);
    // Awaiting an empty task throws inside the coroutine, so the error is stored in the outer task
    // instead of reaching the caller here.
    auto awaitEmpty = []() -> Task<void> { co_await Task<void>(); };
    Task<void> task = awaitEmpty();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsTheirOrder) {
    auto value = [](float seconds, int result) -> Task<int> {
        co_await Delay(seconds);
        co_return result;
    };
    // The tasks finish in the order 2, 3, 1, but results keep the order of the input. After two
    // frames 0.2 seconds have passed, so the 0.3 second task still holds up the whole.
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{value(0.3f, 1), value(0.1f, 2), value(0.2f, 3)});
    Frame();
    Frame();
    EXPECT_FALSE(all.IsCompleted());
    Frame();
    Frame();
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));
}

TEST_F(TaskTest, WhenAllOverTasksThatFinishLaterLeavesTheirStatesWithTheirOwnersOnly) {
    // Each state is held by its source and by the task the test keeps; the wait for all must give
    // back every reference it took, whichever compiler built it.
    TaskCompletionSource<void> first;
    TaskCompletionSource<int> second;
    Task<void> firstTask = first.GetTask();
    Task<int> secondTask = second.GetTask();
    {
        Task<void> all = WhenAll(std::vector<Task<void>>{firstTask, Delay(0.1f)});
        Task<std::vector<int>> values = WhenAll(std::vector<Task<int>>{secondTask});
        Frame();
        first.TrySetResult();
        second.TrySetResult(7);
        Frame();
        Frame();
        ASSERT_TRUE(all.IsCompletedSuccessfully());
        ASSERT_TRUE(values.IsCompletedSuccessfully());
        EXPECT_THAT(values.Result(), ElementsAre(7));
    }
    Frame();
    EXPECT_EQ(firstTask.State().use_count(), 2);
    EXPECT_EQ(secondTask.State().use_count(), 2);
}

TEST_F(TaskTest, WhenAllReportsTheFirstFaultAfterAllFinished) {
    auto failing = [](float seconds, const char* message) -> Task<void> {
        co_await Delay(seconds);
        throw std::runtime_error(message);
    };
    // "second" fails earlier in time, at 0.1 seconds, but "first" stands earlier in the list and
    // is the one reported. After three frames both have failed and the 0.5 second delay still
    // keeps the combined task open.
    std::vector<Task<void>> tasks{failing(0.2f, "first"), failing(0.1f, "second"), Delay(0.5f)};
    Task<void> all = WhenAll(tasks);
    Frame();
    Frame();
    Frame();
    EXPECT_FALSE(all.IsCompleted());
    Frame();
    Frame();
    Frame();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(
        {
            try {
                all.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "first");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(TaskTest, CancellationEndsADelayAsCancelled) {
    CancellationTokenSource source;
    Task<void> task = Waiter(journal, 10.0f, source.Token());
    Frame();
    source.Cancel();
    // Cancel only makes the request; the waiting coroutine is resumed with the cancellation in the
    // next frame.
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THAT(journal, ElementsAre("start"));
    EXPECT_THROW(task.Result(), OperationCanceledException);

    // An already cancelled token cancels at once.
    Task<void> late = Delay(1.0f, source.Token());
    EXPECT_TRUE(late.IsCanceled());
}

TEST_F(TaskTest, LinkedSourceFollowsItsParents) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
    int calls = 0;
    linked->Token().Register([&] { ++calls; });
    b.Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());
    // The linked source was already cancelled through b, so cancelling the second parent must not
    // call back again.
    a.Cancel();
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, ForgottenTaskLogsItsException) {
    Platform::LogCapture capture;
    auto failing = []() -> Task<void> {
        co_await Delay(0.1f);
        throw std::runtime_error("task exploded");
    };
    // Nobody holds the task any more, so the log is the one place where its exception can show up.
    failing().Forget();
    Frame();
    EXPECT_TRUE(capture.Contains("task exploded"));
}

TEST_F(TaskTest, UnobservedFaultIsLoggedWhenTheTaskIsDropped) {
    Platform::LogCapture capture;
    {
        auto failing = []() -> Task<void> {
            throw std::runtime_error("nobody looked");
            // Never reached, but a co_return makes the lambda a coroutine. Without it the
            // exception would be thrown straight at the caller.
            co_return;
        };
        // The inner scope drops the last handle without reading the result, and that is when the
        // fault gets logged.
        Task<void> dropped = failing();
        EXPECT_TRUE(dropped.IsFaulted());
    }
    EXPECT_TRUE(capture.Contains("nobody looked"));
}

TEST_F(TaskTest, PostedCallbacksAndPollersRunInTheContinuationsPhase) {
    auto& mainThread = MainThread::Instance();
    PollerId poller = mainThread.AddPoller([&] { journal.push_back("poll"); });
    mainThread.Post([&] { journal.push_back("posted"); });
    // A throwing callback must not break the frame or the one after it.
    mainThread.Post([] { throw std::runtime_error("callback failed"); });
    runtime.AddHook(FramePhase::Update, [&](const FrameClock&) { journal.push_back("update"); });
    Frame();
    mainThread.RemovePoller(poller);
    Frame();
    // The second frame adds just "update": the poller was removed and a posted callback runs once.
    EXPECT_THAT(journal, ElementsAre("update", "poll", "posted", "update"));
}

// A behaviour whose task waits on its destruction token.
class Waiting : public Platform::Engine::Behaviour {
public:
    explicit Waiting(std::vector<std::string>& journal) : _journal(journal) {}
    void Start() override { Run().Forget(); }
    Task<void> Run() {
        co_await Delay(5.0f, DestroyCancellationToken());
        _journal.push_back("touched the behaviour");
    }

private:
    std::vector<std::string>& _journal;
};

TEST_F(TaskTest, ATaskOfADestroyedBehaviourEndsInsteadOfResuming) {
    Platform::LogCapture capture;
    auto& object = runtime.ActiveScene().CreateRoot("owner");
    object.AddComponent<Waiting>(journal);
    Frame();
    Platform::Engine::Destroy(object);
    Frame();
    // 60 frames of 0.1 are 6 seconds, past the 5 second delay, so a task that had survived its
    // owner would have written by now.
    runtime.RunFrames(60, 0.1f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(capture.Contains("touched"));
    EXPECT_EQ(MainThread::Instance().SuspendedTaskCount(), 0u);
}

TEST_F(TaskTest, SuspendedTasksAreDestroyedWithTheRun) {
    TaskCompletionSource<void> never;
    auto waiter = [](Task<void> t) -> Task<void> { co_await t; };
    Task<void> task = waiter(never.GetTask());
    EXPECT_EQ(MainThread::Instance().SuspendedTaskCount(), 1u);
    MainThread::Instance().Reset();
    EXPECT_EQ(MainThread::Instance().SuspendedTaskCount(), 0u);
    EXPECT_TRUE(task.IsCanceled());
    // Completing the source after the reset must not resume the coroutine that was destroyed, and
    // the extra frame gives such a resumption the chance to show.
    never.TrySetResult();
    Frame();
}

} // namespace
