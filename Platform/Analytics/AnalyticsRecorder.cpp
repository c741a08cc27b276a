/*
 * Logs each revenue report and keeps a bounded history in one list shared by the process.
 */
#include "Platform/Analytics/AnalyticsRecorder.h"

#include "Platform/Log/Log.h"

#include <fmt/format.h>

namespace Platform::Analytics {

namespace {

// The list is created on first use and every function here reaches it through this reference.
std::vector<AdRevenueReport>& Recorded() {
    static std::vector<AdRevenueReport> reports;
    return reports;
}

const char* TypeName(AdRevenueType type) {
    switch (type) {
    case AdRevenueType::Banner: return "Banner";
    case AdRevenueType::Interstitial: return "Interstitial";
    case AdRevenueType::Rewarded: return "Rewarded";
    case AdRevenueType::Other: return "Other";
    }
    return "Other";
}

} // namespace

void ReportAdRevenue(const AdRevenueReport& report) {
    std::vector<AdRevenueReport>& recorded = Recorded();
    // Makes room before adding: with 256 kept, the next report pushes out the oldest and the size
    // stays 256.
    if (recorded.size() == RecordedAdRevenueKept) {
        recorded.erase(recorded.begin());
    }
    recorded.push_back(report);
    Log::Debug(fmt::format("Analytics: ad revenue {} {} ({}, {})", report.amount.Text(), report.currency,
                           TypeName(report.type), report.network));
}

// Returns a copy, so later reports or a clear leave the caller's list unchanged.
std::vector<AdRevenueReport> RecordedAdRevenue() { return Recorded(); }

void ClearRecordedAdRevenue() { Recorded().clear(); }

} // namespace Platform::Analytics
