#pragma once

#include "Scripts/Analytics/AdRevenueEvent.h"

namespace Analytics {

// Hands ad revenue to the analytics service.
class AnalyticsService final {
public:
    AnalyticsService() = delete;

    // Reports the value as a decimal amount, the currency, the advertisement type read from
    // Format (any name but "Banner", "Interstitial" and "Rewarded" is the other type) and the
    // network; the platform name is not passed on. A value that no decimal holds (not finite,
    // too large) is logged and not reported.
    static void HandleAdRevenueEvent(const AdRevenueEvent& e);
};

} // namespace Analytics
