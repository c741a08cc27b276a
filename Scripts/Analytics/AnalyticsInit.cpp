/*
 * Requests the dependency check at scene start and enables collection from its callback, ignoring
 * the status passed in.
 */
#include "Scripts/Analytics/AnalyticsInit.h"

#include "Platform/Analytics/AppAnalytics.h"

namespace Analytics {

void AnalyticsInit::Start() {
    ::Platform::Analytics::AppAnalytics::CheckAndFixDependenciesAsync([](::Platform::Analytics::DependencyStatus) {
        ::Platform::Analytics::AppAnalytics::SetAnalyticsCollectionEnabled(true);
    });
}

} // namespace Analytics
