#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Core/Common.Utils/SmallBlockPool.h"
#include "Platform/Tasks/LifetimeToken.h"

namespace Platform::Tasks {

namespace Detail {
struct PromiseBase;
}

using PollerId = std::uint64_t;
using TimerId = std::uint64_t;
using IdleDeadline = std::chrono::steady_clock::time_point;

// What a platform facility did with idle time it was given (see MainThread::WaitUntil).
enum class IdleWait {
    Nothing, // it has nothing to wait on and returned at once
    Waited,  // it waited, up to the deadline or until news that left no work
    Ready,   // it has work for the continuations phase (an HTTP exchange finished)
};
using IdleWaiter = std::function<IdleWait(IdleDeadline deadline)>;

// The main thread's work queue, drained once per frame in the continuations phase (after the
// behaviours' updates), and again between frames whenever a platform facility has news during
// the idle wait (WaitUntil). Everything queued here runs later than the call that queued it,
// never inside it. An exception escaping queued work is logged and the rest still runs.
//
// Order inside the phase: the platform pollers (the HTTP client polls its transfers here), then
// the timers that are due, then the posted callbacks and task continuations, including those
// queued while the phase runs.
class MainThread {
public:
    static MainThread& Instance();

    // Callable from any thread: runs the callback on the main thread in the next continuations phase.
    void Post(std::function<void()> callback);

    // A callback run once per frame at the start of the continuations phase, until removed. The
    // waiter, when given, spends idle time between frames waiting for the facility's news.
    PollerId AddPoller(std::function<void()> poll, IdleWaiter wait = {});
    void RemovePoller(PollerId id);

    // Spends the time until the deadline between two frames (the paced frame loops call it in
    // place of sleeping): the pollers' waiters wait for their news, and whenever one has work the
    // continuations phase runs at once, so an answer that arrives is handled when it arrives
    // and the request its continuation makes goes out in the same frame. Without a waiter with
    // anything in flight it sleeps. Main thread only, never inside a frame.
    void WaitUntil(IdleDeadline deadline);

    // Main thread only from here on.
    void Schedule(std::function<void()> work);
    void Resume(std::coroutine_handle<> handle, std::weak_ptr<void> life);

    // Scaled time in seconds, advanced by the frame loop; timers compare against it.
    double Now() const { return _now; }
    void AdvanceTime(double scaledSeconds) { _now += scaledSeconds; }
    // The timer fires in the first continuations phase at which Now() >= due.
    TimerId AddTimer(double due, std::function<void()> onDue);
    void CancelTimer(TimerId id);

    void RunPhase();

    // Destroys every suspended task and drops all queued work and timers. The frame loop does this
    // when it shuts down, so that no task resumes into a finished run. Pollers belong to whoever
    // added them and stay until removed.
    void Reset();

    void Register(Detail::PromiseBase& promise);
    void Unregister(Detail::PromiseBase& promise);
    std::size_t SuspendedTaskCount() const;

private:
    MainThread() = default;

    struct Work {
        std::coroutine_handle<> handle;
        std::weak_ptr<void> life;
        std::function<void()> callback;
    };
    struct Timer {
        double due;
        TimerId id;
        std::function<void()> onDue;
    };
    // Held by shared pointers so that a call can keep its callable alive, should it remove its
    // own poller, without copying (and allocating) it each frame.
    struct Poller {
        PollerId id;
        std::shared_ptr<const std::function<void()>> poll;
        std::shared_ptr<const IdleWaiter> wait;
    };

    void Run(Work& work);

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _postedScratch;
    std::vector<Work> _queue;
    std::vector<Work> _queueScratch;
    std::vector<Timer> _timers;
    std::vector<Timer> _dueScratch;
    std::vector<Poller> _pollers;
    PollerId _nextPoller = 1;
    TimerId _nextTimer = 1;
    double _now = 0.0;
    Detail::PromiseBase* _first = nullptr;
};

namespace Detail {

// What every task coroutine's promise shares: its place in the registry of live tasks and a
// token whose expiry tells queued resumptions that the coroutine is gone. The coroutine's frame
// and the token come from the recycling pool, so a task made each frame reaches no malloc.
struct PromiseBase {
    static void* operator new(std::size_t size) { return Common::Utils::SmallBlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        Common::Utils::SmallBlockPool::Free(frame, size);
    }

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (registered) {
            MainThread::Instance().Unregister(*this);
        }
    }
    std::weak_ptr<void> Life() const { return life.Watch(); }
    void Track(std::coroutine_handle<> self) {
        handle = self;
        MainThread::Instance().Register(*this);
    }
    // Called when the coroutine is destroyed before it finished (a reset of the run).
    virtual void Abandon() = 0;

    LifetimeToken life;
    std::coroutine_handle<> handle;
    PromiseBase* prev = nullptr;
    PromiseBase* next = nullptr;
    bool registered = false;
    bool finished = false;
};

} // namespace Detail

} // namespace Platform::Tasks
