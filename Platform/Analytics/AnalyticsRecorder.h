#pragma once

#include "Platform/Analytics/AdRevenueReport.h"

#include <vector>

namespace Platform::Analytics {

// The local stand-in of the analytics service: reports are logged and kept for tests and
// scripted runs. Main thread only.
void ReportAdRevenue(const AdRevenueReport& report);

std::vector<AdRevenueReport> RecordedAdRevenue();
void ClearRecordedAdRevenue();

} // namespace Platform::Analytics
