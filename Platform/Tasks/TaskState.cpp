/*
 * Moves the shared outcome of a task from running to one final status and passes its waiters to
 * the main thread. Fault and Cancel do nothing once the state is done, and otherwise both go
 * through Finish, which sets the status before it queues the waiters. A waiter that comes later
 * skips the list and goes straight to MainThread, so early and late waiters resume by the same
 * route.
 */
#include "Platform/Tasks/TaskState.h"

#include <stdexcept>
#include <string>

#include "Platform/Log/Guarded.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/MainThread.h"

namespace Platform::Tasks::Detail {

// The last chance to report a fault that no one read or asked to have logged.
TaskStateBase::~TaskStateBase() {
    if (_status == TaskStatus::Faulted && !_observed) {
        Log::Guarded("a task's end",
                     [&] { Log::Error("Unobserved task exception: " + Log::DescribeException(_error)); });
    }
}

void TaskStateBase::LogFaultWhenDone() {
    // Counts as observing, so the destructor does not log the same fault again.
    _observed = true;
    _logFault = true;
    if (_status == TaskStatus::Faulted) {
        Log::LogException("a task", _error);
    }
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> handle, std::weak_ptr<void> life) {
    if (IsDone()) {
        MainThread::Instance().Resume(handle, std::move(life));
        return;
    }
    _continuations.push_back({handle, std::move(life), {}});
}

void TaskStateBase::AddCallback(std::function<void()> callback) {
    if (IsDone()) {
        MainThread::Instance().Schedule(std::move(callback));
        return;
    }
    _continuations.push_back({{}, {}, std::move(callback)});
}

void TaskStateBase::Fault(std::exception_ptr error) {
    if (IsDone()) {
        return;
    }
    // Stored before Finish, which may log it.
    _error = error;
    Finish(TaskStatus::Faulted);
}

void TaskStateBase::Cancel() {
    if (!IsDone()) {
        Finish(TaskStatus::Canceled);
    }
}

void TaskStateBase::ThrowIfFailed() {
    if (_status == TaskStatus::Running) {
        throw std::logic_error("The task has not finished yet");
    }
    _observed = true;
    if (_status == TaskStatus::Faulted) {
        std::rethrow_exception(_error);
    }
    if (_status == TaskStatus::Canceled) {
        throw OperationCanceledException();
    }
}

void TaskStateBase::Finish(TaskStatus status) {
    _status = status;
    if (_logFault && status == TaskStatus::Faulted) {
        Log::LogException("a task", _error);
    }
    // Waiters move to a local list, so the finished state no longer holds their handles or
    // callbacks.
    auto continuations = std::move(_continuations);
    _continuations.clear();
    auto& mainThread = MainThread::Instance();
    for (auto& continuation : continuations) {
        if (continuation.handle) {
            mainThread.Resume(continuation.handle, std::move(continuation.life));
        } else {
            mainThread.Schedule(std::move(continuation.callback));
        }
    }
}

} // namespace Platform::Tasks::Detail
