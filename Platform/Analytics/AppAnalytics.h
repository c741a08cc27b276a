#pragma once

#include <cstddef>
#include <functional>

namespace Platform::Analytics {

enum class DependencyStatus { Available, UnavailableOther };

// The local stand-in of the app-analytics service.
namespace AppAnalytics {

// Checks and repairs the service's dependencies on a worker thread, then runs the continuation
// there with the outcome.
void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
// The threads of checks not yet joined: those still running and at most the ones that finished
// since the last check started.
std::size_t KeptCheckThreads();
// Waits until every check started so far has run its continuation (tests, shutdown).
void WaitForPendingChecks();
// The outcome the next checks report (Available unless scripted otherwise).
void SetCheckOutcome(DependencyStatus status);

// Callable from any thread.
void SetAnalyticsCollectionEnabled(bool enabled);
bool IsAnalyticsCollectionEnabled();

// Waits for pending checks, then back to the defaults: collection off, checks available.
void Reset();

} // namespace AppAnalytics

} // namespace Platform::Analytics
