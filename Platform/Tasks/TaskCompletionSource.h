#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Tasks/Task.h"

namespace Platform::Tasks {

// The producing side of a task that no coroutine runs: a platform call (an HTTP exchange, a store
// or ad event) hands out GetTask() and completes it later. Whoever awaits the task resumes in a
// later continuations phase, never inside the Set call.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(Common::Utils::MakePooled<Detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }

    template <typename... U>
    bool TrySetResult(U&&... value) {
        return _state->TrySucceed(std::forward<U>(value)...);
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->IsDone()) {
            return false;
        }
        _state->Fault(error);
        return true;
    }
    bool TrySetCanceled() {
        if (_state->IsDone()) {
            return false;
        }
        _state->Cancel();
        return true;
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

} // namespace Platform::Tasks
