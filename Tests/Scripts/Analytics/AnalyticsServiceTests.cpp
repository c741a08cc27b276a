/*
 * Feeds ad revenue events to the analytics service and reads back what the recorder received. The
 * cases cover how the amount is turned into a decimal, how the format name becomes an ad type, and
 * what happens to a value that cannot be reported. The recorder is process-wide and is cleared
 * around each test, since the assertions count its reports.
 */
#include "Scripts/Analytics/AnalyticsService.h"

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Log/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Platform::Analytics::AdRevenueType;

class AnalyticsServiceTest : public testing::Test {
protected:
    void SetUp() override { Platform::Analytics::ClearRecordedAdRevenue(); }
    void TearDown() override { Platform::Analytics::ClearRecordedAdRevenue(); }
};

// The double 0.0022500000000000003 is reported as 0.00225, in its text as well as its value. The
// mediation platform has no place in the report, and placement and ad unit stay unset.
TEST_F(AnalyticsServiceTest, ReportsTheDecimalAmountCurrencyTypeAndNetworkButNotThePlatform) {
    Analytics::AnalyticsService::HandleAdRevenueEvent(
        Analytics::AdRevenueEvent("Mediation X", "Rewarded", "Net A", "USD", 0.0022500000000000003));
    auto reports = Platform::Analytics::RecordedAdRevenue();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].amount.Text(), "0.00225");
    EXPECT_EQ(reports[0].amount.Value(), 0.00225);
    EXPECT_EQ(reports[0].currency, "USD");
    EXPECT_EQ(reports[0].type, AdRevenueType::Rewarded);
    EXPECT_EQ(reports[0].network, "Net A");
    EXPECT_FALSE(reports[0].placement.has_value());
    EXPECT_FALSE(reports[0].adUnit.has_value());
}

// The match is exact and case-sensitive: "Rewarded" is recognised but "rewarded" is not. Unknown
// and empty names are still reported, with the type Other.
TEST_F(AnalyticsServiceTest, TheFormatNameChoosesTheAdType) {
    struct Case {
        const char* format;
        AdRevenueType type;
    };
    const Case cases[] = {{"Banner", AdRevenueType::Banner},
                          {"Interstitial", AdRevenueType::Interstitial},
                          {"Rewarded", AdRevenueType::Rewarded},
                          {"rewarded", AdRevenueType::Other},
                          {"AppOpen", AdRevenueType::Other},
                          {"", AdRevenueType::Other}};
    for (const auto& c : cases) {
        Analytics::AnalyticsService::HandleAdRevenueEvent(Analytics::AdRevenueEvent("P", c.format, "N", "USD", 1.0));
    }
    auto reports = Platform::Analytics::RecordedAdRevenue();
    ASSERT_EQ(reports.size(), std::size(cases));
    // Reports come back in the order of the events, so one index serves both lists.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].type, cases[i].type) << cases[i].format;
    }
}

// A session shows advertisements for as long as it is played: the stand-in keeps the latest.
TEST_F(AnalyticsServiceTest, TheStandInKeepsTheLatestReportsOnly) {
    const std::size_t kept = Platform::Analytics::RecordedAdRevenueKept;
    // Ten more events than the recorder holds push out N0 to N9, so the oldest left is N10 and the
    // newest is N followed by kept + 9.
    for (std::size_t i = 0; i < kept + 10; ++i) {
        Analytics::AnalyticsService::HandleAdRevenueEvent(
            Analytics::AdRevenueEvent("P", "Rewarded", "N" + std::to_string(i), "USD", 1.0));
    }
    auto reports = Platform::Analytics::RecordedAdRevenue();
    ASSERT_EQ(reports.size(), kept);
    EXPECT_EQ(reports.front().network, "N10");
    EXPECT_EQ(reports.back().network, "N" + std::to_string(kept + 9));
}

// NaN has no decimal form. The event is dropped with a log entry, and the call returns without
// throwing.
TEST_F(AnalyticsServiceTest, AValueNoDecimalHoldsIsLoggedAndNotReported) {
    Platform::LogCapture capture;
    Analytics::AnalyticsService::HandleAdRevenueEvent(
        Analytics::AdRevenueEvent("P", "Rewarded", "N", "USD", std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(Platform::Analytics::RecordedAdRevenue().empty());
    EXPECT_TRUE(capture.Contains("Ad revenue not reported"));
}

} // namespace
