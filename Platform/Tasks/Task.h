#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/MainThread.h"
#include "Platform/Tasks/TaskState.h"

namespace Platform::Tasks {

// A main-thread task: a C++20 coroutine that starts at once and runs until its first wait, like
// a C# async method. Awaiting it from another task resumes the awaiting one in a later
// continuations phase (never inline); awaiting a task that has already finished goes straight
// on. An exception escaping the body is kept in the task and rethrown to whoever awaits it;
// OperationCanceledException makes the task cancelled.
//
//     Tasks::Task<int> Answer(Tasks::CancellationToken token) {
//         co_await Tasks::Delay(1.0f, token);
//         co_return 42;
//     }
//
// Define task coroutines in .cpp files, not inline in headers (class bodies included) or as
// templates: clang 14 fails to emit inline coroutines with the debug information of the sanitizer
// build ("Cannot represent a difference across sections"). A task that touches a behaviour
// should wait with that behaviour's DestroyCancellationToken(), so that it ends with it.
template <typename T = void>
class Task;

namespace Detail {

template <typename T>
struct PromiseCommon : PromiseBase {
    std::shared_ptr<TaskState<T>> state = Common::Utils::MakePooled<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        finished = true;
        return {};
    }
    void unhandled_exception() noexcept {
        try {
            throw;
        } catch (const OperationCanceledException&) {
            state->Cancel();
        } catch (...) {
            state->Fault(std::current_exception());
        }
    }
    void Abandon() override { state->Cancel(); }
};

template <typename T>
struct Promise : PromiseCommon<T> {
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& value) {
        this->state->TrySucceed(T(std::forward<U>(value)));
    }
};

template <>
struct Promise<void> : PromiseCommon<void> {
    Task<void> get_return_object();
    void return_void() { state->TrySucceed(); }
};

} // namespace Detail

template <typename T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state != nullptr && _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == Detail::TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == Detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == Detail::TaskStatus::Canceled; }
    Detail::TaskStatus Status() const { return _state ? _state->Status() : Detail::TaskStatus::Running; }
    std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

    // The value of a finished task; rethrows its fault; std::logic_error before it finished.
    decltype(auto) Result() const { return Checked().Value(); }

    // Lets the task run on its own: a fault is logged when it happens.
    void Forget() const;

    // Runs the callback in the continuations phase after the task finishes.
    void ContinueWith(std::function<void()> callback) const { Checked().AddCallback(std::move(callback)); }

    const std::shared_ptr<Detail::TaskState<T>>& State() const { return _state; }

    // Awaiting an empty task throws std::logic_error at the await.
    struct Awaiter {
        std::shared_ptr<Detail::TaskState<T>> state;
        bool await_ready() const noexcept { return state == nullptr || state->IsDone(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> awaiting) const {
            state->AddContinuation(awaiting, awaiting.promise().Life());
        }
        T await_resume() const {
            if (state == nullptr) {
                throw std::logic_error("Awaited an empty task");
            }
            if constexpr (std::is_void_v<T>) {
                state->Value();
            } else {
                return state->Value();
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    Detail::TaskState<T>& Checked() const {
        if (_state == nullptr) {
            throw std::logic_error("The task is empty");
        }
        return *_state;
    }

    std::shared_ptr<Detail::TaskState<T>> _state;
};

namespace Detail {
template <typename T>
Task<T> Promise<T>::get_return_object() {
    this->Track(std::coroutine_handle<Promise<T>>::from_promise(*this));
    return Task<T>(this->state);
}
inline Task<void> Promise<void>::get_return_object() {
    Track(std::coroutine_handle<Promise<void>>::from_promise(*this));
    return Task<void>(state);
}
} // namespace Detail

template <typename T>
void Task<T>::Forget() const {
    if (_state != nullptr) {
        _state->LogFaultWhenDone();
    }
}

} // namespace Platform::Tasks
