/*
 * Checks the conversion of seconds to 100-nanosecond ticks and the clock built on it, which can be
 * replaced by a function for fixed times.
 */
#include "Core/Common.Utils/TimeService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

namespace {

using Common::Utils::TimeService;

TEST(TimeServiceTest, ConvertSecondsMultipliesInSinglePrecision) {
    struct Case {
        float seconds;
        std::int64_t ticks;
    };
    // The product is rounded to a float. Above 2^31 floats lie 256 apart, so 215 seconds give
    // 2,150,000,128 and not 2,150,000,000, while 214 seconds still come out exact.
    for (Case c : {Case{1, 10'000'000}, {0, 0}, {0.5f, 5'000'000}, {214, 2'140'000'000}, {300, 3'000'000'000},
                   {215, 2'150'000'128}, {3600, 35'999'997'952}, {86400, 864'000'016'384}, {-1, -10'000'000}}) {
        EXPECT_EQ(TimeService::ConvertSeconds(c.seconds), c.ticks) << c.seconds;
    }
}

TEST(TimeServiceTest, ConvertSecondsSaturatesOutsideTheTickRange) {
    EXPECT_EQ(TimeService::ConvertSeconds(std::numeric_limits<float>::infinity()), INT64_MAX);
    EXPECT_EQ(TimeService::ConvertSeconds(1e30f), INT64_MAX);
    EXPECT_EQ(TimeService::ConvertSeconds(-1e30f), INT64_MIN);
    // Not a number has no side to saturate to and becomes 0.
    EXPECT_EQ(TimeService::ConvertSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(TimeServiceTest, TimeInFutureAddsConvertedSecondsToTheClock) {
    TimeService time([] { return std::int64_t{1'000}; });
    EXPECT_EQ(time.GetCurrentTime(), 1'000);
    // The rounding of the float conversion carries over: 3600 seconds add 2,048 ticks less than an
    // hour.
    EXPECT_EQ(time.GetTimeInFuture(3600), 1'000 + 35'999'997'952);
}

TEST(TimeServiceTest, SystemClockCountsTicksSinceYearOne) {
    // 2020-01-01 00:00:00 UTC is 637,134,336,000,000,000 ticks.
    TimeService time;
    std::int64_t now = time.GetCurrentTime();
    EXPECT_GT(now, 637'134'336'000'000'000);
    auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>((now - TimeService::UnixEpochTicks) / TimeService::TicksPerSecond),
                static_cast<double>(unixSeconds), 5.0);
}

} // namespace
