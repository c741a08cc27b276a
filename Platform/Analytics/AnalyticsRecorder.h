#pragma once

#include "Platform/Analytics/AdRevenueReport.h"

#include <cstddef>
#include <vector>

namespace Platform::Analytics {

// The local stand-in of the analytics service: reports are logged and the latest ones kept for
// tests and scripted runs (a long session would otherwise keep every one). Main thread only.
void ReportAdRevenue(const AdRevenueReport& report);

inline constexpr std::size_t RecordedAdRevenueKept = 256;
// The latest reports, oldest first; at most RecordedAdRevenueKept.
std::vector<AdRevenueReport> RecordedAdRevenue();
void ClearRecordedAdRevenue();

} // namespace Platform::Analytics
