#pragma once

#include <memory>
#include <vector>

#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform::Tasks {

// Finishes when every task has finished: faulted when any faulted (with the first fault in list
// order), else cancelled when any was cancelled.
Task<void> WhenAll(std::vector<Task<void>> tasks);

namespace Detail {
Task<void> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states);
}

// The same for tasks with values; the values come in the order of the tasks. (Built without a
// coroutine: clang 14 cannot emit coroutines that are inline or templates when it also emits
// debug information for the sanitizer build, so every coroutine lives in a .cpp file.)
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<Detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(task.State());
    }
    Task<void> all = Detail::WhenAllStates(std::move(states));
    auto source = std::make_shared<TaskCompletionSource<std::vector<T>>>();
    all.ContinueWith([all, tasks = std::move(tasks), source] {
        if (all.IsFaulted()) {
            all.State()->MarkObserved();
            source->TrySetException(all.Error());
        } else if (all.IsCanceled()) {
            source->TrySetCanceled();
        } else {
            std::vector<T> values;
            values.reserve(tasks.size());
            for (const auto& task : tasks) {
                values.push_back(task.Result());
            }
            source->TrySetResult(std::move(values));
        }
    });
    return source->GetTask();
}

} // namespace Platform::Tasks
