/*
 * Awaits a list of task states one after another and folds their outcomes into one. The tasks run
 * on their own, so awaiting them in order delays none of them. Failures are held back until the
 * loop ends, so that one failing task does not cut short the wait for the rest.
 */
#include "Platform/Tasks/WhenAll.h"

#include <exception>

namespace Platform::Tasks {

namespace {

// Awaits through the untyped base, so one coroutine serves tasks of any value type. The state must
// not be null.
struct StateAwaiter {
    std::shared_ptr<Detail::TaskStateBase> state;
    bool await_ready() const noexcept { return state->IsDone(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) const {
        state->AddContinuation(awaiting, awaiting.promise().Life());
    }
    void await_resume() const { state->ThrowIfFailed(); }
};

} // namespace

Task<void> Detail::WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
    std::exception_ptr firstFault;
    bool anyCanceled = false;
    for (auto& state : states) {
        // An empty task is skipped and so counts as neither faulted nor cancelled.
        if (state == nullptr) {
            continue;
        }
        try {
            // Named, not a braced temporary: GCC 12 destroys a braced temporary operand of
            // co_await twice, which released the awaited state one reference too many.
            StateAwaiter awaiter{state};
            co_await awaiter;
        } catch (const OperationCanceledException&) {
            anyCanceled = true;
        } catch (...) {
            if (!firstFault) {
                firstFault = std::current_exception();
            }
        }
    }
    if (firstFault) {
        std::rethrow_exception(firstFault);
    }
    if (anyCanceled) {
        throw OperationCanceledException();
    }
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::vector<std::shared_ptr<Detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.State());
    }
    return Detail::WhenAllStates(std::move(states));
}

} // namespace Platform::Tasks
