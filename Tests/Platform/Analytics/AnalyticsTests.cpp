/*
 * Checks the analytics layer in three parts: turning doubles into decimal text, the in-memory
 * record of ad revenue reports, and the dependency check that runs its continuation on a worker
 * thread. The record and the AppAnalytics state are reached through free functions and outlive a
 * single test, so the tests that use them clear or reset them at the start and again at the end. A
 * test that starts checks waits for them before it reads what the worker left or resets the state.
 */
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Analytics/AppAnalytics.h"
#include "Platform/Analytics/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <limits>
#include <stdexcept>
#include <thread>

namespace {

using Platform::Analytics::Decimal;
namespace AppAnalytics = Platform::Analytics::AppAnalytics;

TEST(DecimalTest, KeepsAtMostFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding to fifteen digits removes binary noise: 0.1 + 0.2 is 0.30000000000000004 as a
    // double and comes out as 0.3, while 123456789.123456789 keeps its nine whole digits and six
    // decimals. The text never uses an exponent, and values too small to hold become a plain 0
    // without a minus sign.
    const Case cases[] = {
        {0.0022500000000000003, "0.00225"},
        {0.1 + 0.2, "0.3"},
        {123456789.123456789, "123456789.123457"},
        {0.0, "0"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {0.0003, "0.0003"},
        {1e-20, "0.00000000000000000001"},
        {1.5e20, "150000000000000000000"},
        {5e-324, "0"},
        {-1e-30, "0"},
    };
    for (const auto& c : cases) {
        auto decimal = Decimal::FromDouble(c.value);
        ASSERT_TRUE(decimal.has_value()) << c.text;
        EXPECT_EQ(decimal->Text(), c.text);
    }
    EXPECT_EQ(Decimal::FromDouble(0.0022500000000000003)->Value(), 0.00225);
}

TEST(DecimalTest, RefusesWhatNoDecimalHolds) {
    // 1e29 is finite, so the refusal covers range as well as NaN and the infinities.
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), 1e29}) {
        EXPECT_FALSE(Decimal::FromDouble(value).has_value()) << value;
    }
}

TEST(AnalyticsRecorderTest, KeepsReportsInOrderUntilCleared) {
    Platform::Analytics::ClearRecordedAdRevenue();
    Platform::Analytics::ReportAdRevenue({*Decimal::FromDouble(1.0), "USD",
                                          Platform::Analytics::AdRevenueType::Rewarded, "A", {}, {}});
    Platform::Analytics::ReportAdRevenue({*Decimal::FromDouble(2.0), "USD",
                                          Platform::Analytics::AdRevenueType::Banner, "B", {}, {}});
    auto reports = Platform::Analytics::RecordedAdRevenue();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].network, "A");
    EXPECT_EQ(reports[1].type, Platform::Analytics::AdRevenueType::Banner);
    Platform::Analytics::ClearRecordedAdRevenue();
    EXPECT_TRUE(Platform::Analytics::RecordedAdRevenue().empty());
}

TEST(AppAnalyticsTest, TheCheckContinuesOnAWorkerThreadWithItsOutcome) {
    AppAnalytics::Reset();
    AppAnalytics::SetCheckOutcome(Platform::Analytics::DependencyStatus::UnavailableOther);
    // A default id matches no running thread, so the inequality below would hold even if the
    // continuation never ran. The proof that it ran is the status, which starts at a different
    // value from the outcome set above.
    std::thread::id continuationThread;
    Platform::Analytics::DependencyStatus seen = Platform::Analytics::DependencyStatus::Available;
    AppAnalytics::CheckAndFixDependenciesAsync([&](Platform::Analytics::DependencyStatus status) {
        continuationThread = std::this_thread::get_id();
        seen = status;
    });
    // The worker writes to locals captured by reference, so they may be read only after this wait.
    AppAnalytics::WaitForPendingChecks();
    EXPECT_NE(continuationThread, std::this_thread::get_id());
    EXPECT_EQ(seen, Platform::Analytics::DependencyStatus::UnavailableOther);
    AppAnalytics::Reset();
}

// Every game scene starts a check: a thread kept after it finished would hold its stack for the
// rest of the run, and a soak reloads the scene thousands of times.
TEST(AppAnalyticsTest, ChecksThatFinishedAreJoinedAsTheNextOnesStartSoTheirThreadsDoNotPileUp) {
    AppAnalytics::Reset();
    for (int check = 0; check < 200; ++check) {
        std::promise<void> ran;
        AppAnalytics::CheckAndFixDependenciesAsync([&ran](Platform::Analytics::DependencyStatus) { ran.set_value(); });
        // Waiting for each continuation makes the 200 checks follow one another, which gives the
        // next start a finished thread to join.
        ran.get_future().wait();
    }
    // Only a check whose thread had not yet marked itself finished when the next one began stays.
    EXPECT_LT(AppAnalytics::KeptCheckThreads(), 10u);
    AppAnalytics::WaitForPendingChecks();
    EXPECT_EQ(AppAnalytics::KeptCheckThreads(), 0u);
    AppAnalytics::Reset();
}

TEST(AppAnalyticsTest, AFailingContinuationIsLoggedNotFatal) {
    AppAnalytics::Reset();
    AppAnalytics::CheckAndFixDependenciesAsync([](Platform::Analytics::DependencyStatus) {
        // An exception that left a thread's function would end the whole process, so reaching the
        // lines after the wait shows it was caught.
        throw std::runtime_error("broken");
    });
    AppAnalytics::WaitForPendingChecks();
    AppAnalytics::SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(AppAnalytics::IsAnalyticsCollectionEnabled());
    AppAnalytics::Reset();
    EXPECT_FALSE(AppAnalytics::IsAnalyticsCollectionEnabled());
}

} // namespace
