/*
 * Suspends a coroutine until the main thread's scaled clock reaches a due time or its token is
 * cancelled. The awaiter ties a timer and a cancellation callback to one shared operation, and
 * whichever comes first queues the resumption on the main thread. Delay and Yield differ only in
 * the due time they pass.
 */
#include "Platform/Tasks/Delay.h"

#include <memory>

namespace Platform::Tasks {

namespace {

struct DelayOperation {
    std::coroutine_handle<> handle;
    std::weak_ptr<void> life;
    bool fired = false;
    bool canceled = false;
    TimerId timer = 0;
    CancellationRegistration registration;
};

class DelayAwaiter {
public:
    DelayAwaiter(double due, CancellationToken token) : _due(due), _token(std::move(token)) {}

    bool await_ready() const noexcept { return false; }

    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        auto& mainThread = MainThread::Instance();
        _operation = std::make_shared<DelayOperation>();
        _operation->handle = awaiting;
        _operation->life = awaiting.promise().Life();
        if (_token.IsCancellationRequested()) {
            _operation->fired = true;
            _operation->canceled = true;
            mainThread.Resume(awaiting, _operation->life);
            return;
        }
        // The awaiter lives in the coroutine frame and owns the operation, so if the task is
        // destroyed while waiting, both callbacks find nothing and do nothing.
        std::weak_ptr<DelayOperation> weak = _operation;
        _operation->timer = mainThread.AddTimer(_due, [weak] {
            // The fired flag admits one winner, so the handle is queued once.
            if (auto op = weak.lock(); op != nullptr && !op->fired) {
                op->fired = true;
                op->registration.Dispose();
                MainThread::Instance().Resume(op->handle, op->life);
            }
        });
        // Registered after the timer, so that op->timer holds a real id when this callback cancels
        // it.
        _operation->registration = _token.Register([weak] {
            if (auto op = weak.lock(); op != nullptr && !op->fired) {
                op->fired = true;
                op->canceled = true;
                MainThread::Instance().CancelTimer(op->timer);
                MainThread::Instance().Resume(op->handle, op->life);
            }
        });
    }

    void await_resume() const {
        if (_operation->canceled) {
            throw OperationCanceledException();
        }
    }

private:
    double _due;
    CancellationToken _token;
    std::shared_ptr<DelayOperation> _operation;
};

} // namespace

Task<void> Delay(float seconds, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // From a clock at 10.0, half a second gives 10.5; with phases at 10.4 and 10.6 the task
    // resumes at 10.6.
    double due = MainThread::Instance().Now() + static_cast<double>(seconds);
    co_await DelayAwaiter(due, token);
}

Task<void> Yield(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Due now, yet timers are only read at the start of a continuations phase, so it fires in
    // the next one.
    co_await DelayAwaiter(MainThread::Instance().Now(), token);
}

} // namespace Platform::Tasks
