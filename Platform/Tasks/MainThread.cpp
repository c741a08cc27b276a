/*
 * Stores work handed in by Post, Schedule, Resume, AddTimer and AddPoller and runs it later on the
 * main thread. RunPhase calls the pollers, then the due timers, then posted callbacks and queued
 * work in bounded rounds. WaitUntil gives idle time to the pollers' waiters and calls RunPhase
 * when one reports work. Only the posted list is guarded by a mutex. Tracked tasks form a linked
 * list through their promises, which Reset empties by destroying them.
 */
#include "Platform/Tasks/MainThread.h"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>

#include "Platform/Log/Guarded.h"

namespace Platform::Tasks {

namespace {
// Work queued during the phase is run in the same phase; this bound only stops a task that
// re-queues itself forever from freezing the frame (the rest waits for the next frame).
constexpr int MaxRoundsPerPhase = 1000;
} // namespace

MainThread& MainThread::Instance() {
    static MainThread instance;
    return instance;
}

void MainThread::Post(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(callback));
}

PollerId MainThread::AddPoller(std::function<void()> poll, IdleWaiter wait) {
    PollerId id = _nextPoller++;
    _pollers.push_back({id, poll ? std::make_shared<const std::function<void()>>(std::move(poll)) : nullptr,
                        wait ? std::make_shared<const IdleWaiter>(std::move(wait)) : nullptr});
    return id;
}

void MainThread::RemovePoller(PollerId id) {
    // Only empties the entry, as the call may come from inside a poller or waiter while the list
    // is being walked by index. RunPhase erases it later.
    for (auto& poller : _pollers) {
        if (poller.id == id) {
            poller.poll.reset();
            poller.wait.reset();
        }
    }
}

void MainThread::WaitUntil(IdleDeadline deadline) {
    using Clock = std::chrono::steady_clock;
    // With several waiters none may block the others for long: each gets short turns.
    constexpr auto sharedTurn = std::chrono::milliseconds(1);
    while (true) {
        std::size_t waiters = 0;
        for (const auto& poller : _pollers) {
            waiters += poller.wait ? 1 : 0;
        }
        bool ready = false;
        bool waiting = false;
        for (std::size_t i = 0; i < _pollers.size(); ++i) {
            if (!_pollers[i].wait) {
                continue;
            }
            // With two waiters and 10 ms left, each is given until 1 ms from now, so they
            // alternate; a lone waiter is given the whole 10 ms.
            const auto until = waiters > 1 ? std::min(deadline, Clock::now() + sharedTurn) : deadline;
            std::shared_ptr<const IdleWaiter> wait = _pollers[i].wait;
            IdleWait outcome = IdleWait::Nothing;
            Log::Guarded("a platform idle wait", [&] { outcome = (*wait)(until); });
            ready = ready || outcome == IdleWait::Ready;
            waiting = waiting || outcome != IdleWait::Nothing;
        }
        if (ready) {
            RunPhase();
        }
        if (Clock::now() >= deadline) {
            return;
        }
        if (!ready && !waiting) {
            std::this_thread::sleep_until(deadline);
            return;
        }
    }
}

void MainThread::Schedule(std::function<void()> work) {
    if (work) {
        _queue.push_back({{}, {}, std::move(work)});
    }
}

void MainThread::Resume(std::coroutine_handle<> handle, std::weak_ptr<void> life) {
    _queue.push_back({handle, std::move(life), {}});
}

TimerId MainThread::AddTimer(double due, std::function<void()> onDue) {
    TimerId id = _nextTimer++;
    _timers.push_back({due, id, std::move(onDue)});
    return id;
}

void MainThread::CancelTimer(TimerId id) {
    for (auto& timer : _timers) {
        if (timer.id == id) {
            timer.onDue = nullptr;
        }
    }
}

void MainThread::Run(Work& work) {
    if (work.handle) {
        // An expired life means the coroutine's frame is gone and the handle dangles, so the
        // resumption is dropped.
        if (auto alive = work.life.lock()) {
            // A task body catches its own exceptions, so resuming cannot throw.
            work.handle.resume();
        }
    } else {
        Log::Guarded("a main-thread callback", work.callback);
    }
}

void MainThread::RunPhase() {
    // By index with the size read afresh, since a poller may add another and move the list's
    // storage; the new one then runs in this same phase.
    for (std::size_t i = 0; i < _pollers.size(); ++i) {
        if (_pollers[i].poll) {
            std::shared_ptr<const std::function<void()>> poll = _pollers[i].poll;
            Log::Guarded("a platform poller", *poll);
        }
    }
    std::erase_if(_pollers, [](const Poller& p) { return !p.poll; });

    _dueScratch.clear();
    // Due timers are taken out before any of them runs, so a timer added by one waits for the next
    // phase even if it is already due.
    for (auto& timer : _timers) {
        if (timer.onDue && timer.due <= _now) {
            _dueScratch.push_back(std::move(timer));
            timer.onDue = nullptr;
        }
    }
    std::erase_if(_timers, [](const Timer& t) { return !t.onDue; });
    // Stable, so equal times fire in the order added: at _now 2.5, timers 1, 2 and 3 due at 2.0,
    // 1.0 and 2.0 fire as 2, 1, 3.
    std::stable_sort(_dueScratch.begin(), _dueScratch.end(),
                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (auto& timer : _dueScratch) {
        Log::Guarded("a timer", timer.onDue);
    }
    _dueScratch.clear();

    for (int round = 0; round < MaxRoundsPerPhase; ++round) {
        {
            std::lock_guard lock(_postMutex);
            // Swapped out under the lock and run outside it, so a callback may call Post without
            // deadlock; what it posts waits for the next round.
            _postedScratch.swap(_posted);
        }
        for (auto& callback : _postedScratch) {
            Log::Guarded("a platform callback", callback);
        }
        _postedScratch.clear();
        if (_queue.empty()) {
            // A callback or another thread may have posted since the swap, so the list is checked
            // again before the phase ends.
            std::lock_guard lock(_postMutex);
            if (_posted.empty()) {
                break;
            }
            continue;
        }
        _queueScratch.swap(_queue);
        for (auto& work : _queueScratch) {
            Run(work);
        }
        _queueScratch.clear();
    }
}

void MainThread::Reset() {
    // Destroying a suspended coroutine may drop the last reference to other state, never start
    // new work; still, loop until the registry is empty.
    while (_first != nullptr) {
        Detail::PromiseBase* promise = _first;
        // Taken off the list first, so the loop advances and the promise's destructor does not
        // unregister it again. Abandon has to come before destroy, which frees the promise along
        // with the coroutine's frame.
        Unregister(*promise);
        promise->Abandon();
        promise->handle.destroy();
    }
    {
        std::lock_guard lock(_postMutex);
        _posted.clear();
    }
    _queue.clear();
    _timers.clear();
    _now = 0.0;
}

void MainThread::Register(Detail::PromiseBase& promise) {
    promise.registered = true;
    promise.prev = nullptr;
    promise.next = _first;
    if (_first != nullptr) {
        _first->prev = &promise;
    }
    _first = &promise;
}

void MainThread::Unregister(Detail::PromiseBase& promise) {
    // Without this check, a second call would find prev and next null, take the promise for the
    // head and set _first to null, losing the other tasks.
    if (!promise.registered) {
        return;
    }
    if (promise.prev != nullptr) {
        promise.prev->next = promise.next;
    } else {
        _first = promise.next;
    }
    if (promise.next != nullptr) {
        promise.next->prev = promise.prev;
    }
    promise.prev = promise.next = nullptr;
    promise.registered = false;
}

std::size_t MainThread::SuspendedTaskCount() const {
    std::size_t count = 0;
    for (auto* p = _first; p != nullptr; p = p->next) {
        ++count;
    }
    return count;
}

} // namespace Platform::Tasks
