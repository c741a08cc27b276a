#include "Platform/Analytics/AppAnalytics.h"

#include "Platform/Log/Guarded.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::Analytics::AppAnalytics {

namespace {

std::atomic<bool> collectionEnabled{false};
std::atomic<DependencyStatus> checkOutcome{DependencyStatus::Available};
std::mutex workersMutex;

// Joined at exit, so that no check still running can end the process.
struct Workers {
    std::vector<std::thread> threads;
    ~Workers() {
        for (auto& thread : threads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }
};
Workers workers;

} // namespace

void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    DependencyStatus outcome = checkOutcome.load();
    std::lock_guard lock(workersMutex);
    workers.threads.emplace_back([continuation = std::move(continuation), outcome] {
        if (!continuation) {
            return;
        }
        Log::Guarded("an app analytics check's continuation", [&] { continuation(outcome); });
    });
}

void WaitForPendingChecks() {
    std::vector<std::thread> finishing;
    {
        std::lock_guard lock(workersMutex);
        finishing.swap(workers.threads);
    }
    for (auto& worker : finishing) {
        worker.join();
    }
}

void SetCheckOutcome(DependencyStatus status) { checkOutcome = status; }

void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled = enabled; }

bool IsAnalyticsCollectionEnabled() { return collectionEnabled; }

void Reset() {
    WaitForPendingChecks();
    collectionEnabled = false;
    checkOutcome = DependencyStatus::Available;
}

} // namespace Platform::Analytics::AppAnalytics
