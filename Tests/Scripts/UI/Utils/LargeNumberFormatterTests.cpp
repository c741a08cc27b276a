/*
 * Pins the exact text that two number formatters give, mostly through tables of an amount and its
 * expected string. The first four tests cover FormatNumber: whole numbers below a thousand, a
 * suffix for each power of a thousand, rounding, and the far ends of the double range. The last
 * covers FormatF2, which writes two decimals and no suffix. Each table loop prints the amount on
 * failure, so the failing row can be found.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/UI/Utils/FixedPointText.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"

namespace UI::Utils {
namespace {

struct AmountCase {
    double amount;
    std::string shown;
};

// The fraction is cut off and not rounded: 999.9999 stays 999, and -0.5 becomes 0 without a minus
// sign. Negative amounts belong here whatever their size, so -1234567.89 gets no suffix.
TEST(LargeNumberFormatterTest, AmountsBelowAThousandShowTheirWholePartOnly) {
    const AmountCase cases[] = {
        {0.0, "0"},        {-0.0, "0"},     {0.99, "0"},        {1.0, "1"},       {42.7, "42"},
        {999.0, "999"},    {999.99, "999"}, {999.9999, "999"},  {-0.5, "0"},      {-1.5, "-1"},
        {-5000.0, "-5000"}, {-1234567.89, "-1234567"},
        // A negative amount keeps its digits beyond the 32-bit range.
        {-5e12, "-5000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LargeNumberFormatter::FormatNumber(c.amount), c.shown) << c.amount;
    }
}

// Letter case matters: q and Q, s and S, d and D are different powers. 3.5e11 is 350 times 1e9 and
// so shows as 350.00B.
TEST(LargeNumberFormatterTest, EachPowerOfAThousandHasItsOwnSuffix) {
    const AmountCase cases[] = {
        {1e3, "1.00K"},  {1e6, "1.00M"},  {1e9, "1.00B"},  {1e12, "1.00T"}, {1e15, "1.00q"},
        {1e18, "1.00Q"}, {1e21, "1.00s"}, {1e24, "1.00S"}, {1e27, "1.00O"}, {1e30, "1.00N"},
        {1e33, "1.00d"}, {1e36, "1.00U"}, {1e39, "1.00D"},
        {1e4, "10.00K"}, {1e5, "100.00K"}, {2.5e7, "25.00M"}, {3.5e11, "350.00B"},
        {9.9999e41, "999.99D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LargeNumberFormatter::FormatNumber(c.amount), c.shown) << c.amount;
    }
}

// The suffix follows from the amount before rounding. 999999 is below a million, so it is divided
// by a thousand, and 999.999 then rounds to 1000.00K.
TEST(LargeNumberFormatterTest, TheMantissaRoundsToTwoDecimalsAndMayReachAThousand) {
    const AmountCase cases[] = {
        {1234.0, "1.23K"},
        {1500.0, "1.50K"},
        {1125.0, "1.13K"},    // 1.125 is exact: the half goes away from zero
        {1005.0, "1.00K"},    // 1.005 is slightly below its decimal text
        {1999.9, "2.00K"},
        {99999.0, "100.00K"},
        {999999.0, "1000.00K"},  // keeps the lower suffix
        {999999999.0, "1000.00M"},
        {123456789.0, "123.46M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LargeNumberFormatter::FormatNumber(c.amount), c.shown) << c.amount;
    }
}

TEST(LargeNumberFormatterTest, AmountsBeyondTheTableAndNonFiniteOnesStaySound) {
    // D is the last suffix, at 1e39; beyond it only the number in front grows, so 2.5e45 gives
    // 2500000.00D.
    EXPECT_EQ(LargeNumberFormatter::FormatNumber(1e42), "1000.00D");
    EXPECT_EQ(LargeNumberFormatter::FormatNumber(2.5e45), "2500000.00D");
    // The largest double is about 1.797e308. Only its leading digits and its suffix are compared,
    // not the long run of digits between them.
    const std::string largest = LargeNumberFormatter::FormatNumber(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.substr(0, 4), "1797");
    EXPECT_EQ(largest.substr(largest.size() - 1), "D");
    EXPECT_EQ(LargeNumberFormatter::FormatNumber(std::numeric_limits<double>::infinity()), "∞");
    EXPECT_EQ(LargeNumberFormatter::FormatNumber(-std::numeric_limits<double>::infinity()), "-∞");
    // NaN reads as 0 here, whereas FormatF2 below writes it out as NaN.
    EXPECT_EQ(LargeNumberFormatter::FormatNumber(std::nan("")), "0");
    EXPECT_EQ(LargeNumberFormatter::FormatNumber(std::numeric_limits<double>::denorm_min()), "0");
}

// Rounding goes by the stored binary value, not by the decimal literal: 0.125 is exact and goes up
// to 0.13, while 2.675 is stored slightly lower and gives 2.67. A negative amount that rounds to
// zero loses its sign, as -0.001 does.
TEST(FixedPointTextTest, TwoDecimalsRoundHalfAwayFromZeroOnTheExactValue) {
    const AmountCase cases[] = {
        {0.0, "0.00"},    {-0.0, "0.00"},  {-0.001, "0.00"}, {1.0, "1.00"},   {0.125, "0.13"},
        {-0.125, "-0.13"}, {2.675, "2.67"}, {9.995, "9.99"},  {9.996, "10.00"}, {99.999, "100.00"},
        {-1.5, "-1.50"},  {1234567.891, "1234567.89"},
        // The third decimal is read exactly at the small end and up to and past 2^53.
        {0.005, "0.01"},  {-0.005, "-0.01"}, {0.0049999, "0.00"}, {1e-300, "0.00"},
        {std::numeric_limits<double>::denorm_min(), "0.00"}, {999.995, "1000.00"}, {0.995, "0.99"},
        {9007199254740991.0, "9007199254740991.00"}, {9007199254740992.0, "9007199254740992.00"},
        {-9007199254740990.0, "-9007199254740990.00"}, {1e20, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatF2(c.amount), c.shown) << c.amount;
    }
    EXPECT_EQ(FormatF2(std::nan("")), "NaN");
}

} // namespace
} // namespace UI::Utils
