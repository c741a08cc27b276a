/*
 * Turns an ad revenue event into the analytics service's own record and sends it. The amount is
 * converted first, because without a decimal there is nothing to report and the event ends in the
 * log.
 */
#include "Scripts/Analytics/AnalyticsService.h"

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Analytics/Decimal.h"
#include "Platform/Log/Log.h"

namespace Analytics {

namespace {

::Platform::Analytics::AdRevenueType TypeOf(const std::string& format) {
    using ::Platform::Analytics::AdRevenueType;
    // Names must match exactly, case included, so "banner" falls through to the other type.
    if (format == "Banner") {
        return AdRevenueType::Banner;
    }
    if (format == "Interstitial") {
        return AdRevenueType::Interstitial;
    }
    if (format == "Rewarded") {
        return AdRevenueType::Rewarded;
    }
    return AdRevenueType::Other;
}

} // namespace

void AnalyticsService::HandleAdRevenueEvent(const AdRevenueEvent& e) {
    auto amount = ::Platform::Analytics::Decimal::FromDouble(e.Value());
    if (!amount) {
        ::Platform::Log::Error("Ad revenue not reported: the value is not a decimal number");
        return;
    }
    ::Platform::Analytics::ReportAdRevenue(
        {*amount, e.Currency(), TypeOf(e.Format()), e.Network(), std::nullopt, std::nullopt});
}

} // namespace Analytics
