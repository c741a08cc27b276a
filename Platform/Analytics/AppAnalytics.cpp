#include "Platform/Analytics/AppAnalytics.h"

#include "Platform/Log/Guarded.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::Analytics::AppAnalytics {

namespace {

std::atomic<bool> collectionEnabled{false};
std::atomic<DependencyStatus> checkOutcome{DependencyStatus::Available};
std::mutex workersMutex;

// A check's thread, with the mark it sets once its continuation has run.
struct Worker {
    std::thread Thread;
    std::shared_ptr<std::atomic<bool>> Finished;
};

// Joined at exit, so that no check still running can end the process. A check that finished is
// joined when the next one starts: a thread never joined keeps its stack for the rest of the run,
// and every game scene starts a check.
struct Workers {
    std::vector<Worker> threads;
    ~Workers() {
        for (auto& worker : threads) {
            if (worker.Thread.joinable()) {
                worker.Thread.join();
            }
        }
    }
};
Workers workers;

// Under workersMutex.
void JoinFinishedWorkers() {
    auto& threads = workers.threads;
    for (auto& worker : threads) {
        if (worker.Finished->load() && worker.Thread.joinable()) {
            worker.Thread.join();
        }
    }
    std::erase_if(threads, [](const Worker& worker) { return !worker.Thread.joinable(); });
}

} // namespace

void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    DependencyStatus outcome = checkOutcome.load();
    std::lock_guard lock(workersMutex);
    JoinFinishedWorkers();
    workers.threads.reserve(workers.threads.size() + 1); // a thread made must find its place
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([continuation = std::move(continuation), outcome, finished] {
        if (continuation) {
            Log::Guarded("an app analytics check's continuation", [&] { continuation(outcome); });
        }
        finished->store(true);
    });
    workers.threads.push_back(Worker{std::move(thread), std::move(finished)});
}

std::size_t KeptCheckThreads() {
    std::lock_guard lock(workersMutex);
    return workers.threads.size();
}

void WaitForPendingChecks() {
    std::vector<Worker> finishing;
    {
        std::lock_guard lock(workersMutex);
        finishing.swap(workers.threads);
    }
    for (auto& worker : finishing) {
        worker.Thread.join();
    }
}

void SetCheckOutcome(DependencyStatus status) { checkOutcome = status; }

void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled = enabled; }

bool IsAnalyticsCollectionEnabled() { return collectionEnabled; }

void Reset() {
    // Waiting comes first, so that a continuation still running cannot switch collection back on
    // after the reset.
    WaitForPendingChecks();
    collectionEnabled = false;
    checkOutcome = DependencyStatus::Available;
}

} // namespace Platform::Analytics::AppAnalytics
