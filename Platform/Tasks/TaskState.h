#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Core/Common.Utils/SmallBlockPool.h"

namespace Platform::Tasks::Detail {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

// The shared outcome of a task. Completing it never runs a continuation inline: each one is
// queued on the main thread and runs in the continuations phase.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Running; }
    std::exception_ptr Error() const { return _error; }
    void MarkObserved() { _observed = true; }
    // A fault is logged when it happens (at once when the task has already faulted).
    void LogFaultWhenDone();

    void AddContinuation(std::coroutine_handle<> handle, std::weak_ptr<void> life);
    void AddCallback(std::function<void()> callback);

    void Fault(std::exception_ptr error);
    void Cancel();
    // Rethrows a fault, throws OperationCanceledException when cancelled, std::logic_error while
    // the task is still running.
    void ThrowIfFailed();

protected:
    void Finish(TaskStatus status);

private:
    struct Continuation {
        std::coroutine_handle<> handle;
        std::weak_ptr<void> life;
        std::function<void()> callback;
    };
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    bool _observed = false;
    bool _logFault = false;
    std::vector<Continuation, Common::Utils::PoolAllocator<Continuation>> _continuations;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySucceed(T value) {
        if (IsDone()) {
            return false;
        }
        _value.emplace(std::move(value));
        Finish(TaskStatus::Succeeded);
        return true;
    }
    T& Value() {
        ThrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySucceed() {
        if (IsDone()) {
            return false;
        }
        Finish(TaskStatus::Succeeded);
        return true;
    }
    void Value() { ThrowIfFailed(); }
};

} // namespace Platform::Tasks::Detail
