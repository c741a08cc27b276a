/*
 * Drives the seeded random source through its integer, percentage, Gaussian, item, enum and text
 * draws, and checks both the ranges and the bookkeeping. Two things move when a draw is made: the
 * generator's own position, and a counter read through Skip and moved forward through SetSkip.
 * Rolls move both, while RandomAlphanumeric and Random move only the position. Many tests
 * therefore build executors from the same seed and compare a later roll, which agrees only when
 * both stand at the same position.
 */
#include "Core/Common.Utils/RandomExecutor.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common.Utils/Rounding.h"

namespace {

using Common::Utils::RandomExecutor;
using Common::Utils::RandomGenerator;

enum class Colour { Red, Green, Blue };

} // namespace

// Random<Colour>() draws from this list. The specialization has to sit outside the unnamed
// namespace and come before its first use.
template <>
struct Common::Utils::EnumMembers<Colour> {
    static constexpr std::array Values{Colour::Red, Colour::Green, Colour::Blue};
};

namespace {

TEST(RandomExecutorTest, RollChanceBoundsAndCountsOneDrawEach) {
    RandomExecutor random(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(random.RollChance(0));
        EXPECT_TRUE(random.RollChance(100));
        EXPECT_TRUE(random.RollChance(250));
    }
    // Three calls in each of 200 passes make 600, so a chance of 0 or 100 still uses up a draw
    // although its outcome is certain.
    EXPECT_EQ(random.Skip(), 600);
}

TEST(RandomExecutorTest, RollStaysInItsRange) {
    RandomExecutor random(11);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(random.Roll(1), 0);
        EXPECT_EQ(random.Roll(0), 0);
        int value = random.Roll(10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        seen.insert(value);
        int ranged = random.Roll(-3, 3);
        ASSERT_GE(ranged, -3);
        ASSERT_LT(ranged, 3);
    }
    // The upper bound is exclusive: Roll(10) must produce each of 0 to 9 within the 1000 passes,
    // and the fixed seed makes the result repeatable.
    EXPECT_EQ(seen.size(), 10u);
    // Four rolls a pass, with Roll(1) and Roll(0) counted although they can only give 0.
    EXPECT_EQ(random.Skip(), 4000);
    // The span here is 2^32 - 1, more than a 32-bit int holds, so the width has to be worked out
    // in a larger type.
    int wide = random.Roll(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomExecutorTest, InvalidBoundsFailAfterCountingTheDraw) {
    RandomExecutor random(1);
    EXPECT_THROW(random.Roll(-1), std::invalid_argument);
    // The counter moves before the bounds are checked, so a caller that catches the failure has
    // still used up a draw.
    EXPECT_EQ(random.Skip(), 1);
    EXPECT_THROW(random.Roll(5, 4), std::invalid_argument);
    EXPECT_EQ(random.Skip(), 2);
    // A bound of 0 is refused here, while the plain Roll(0) accepts it and returns 0.
    EXPECT_THROW(random.GaussianRoll(0), std::invalid_argument);
    EXPECT_THROW(random.GaussianRoll(10, 0.5f, std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST(RandomExecutorTest, RollOfItemsPicksAnElementAndSkipsDrawingForEmpty) {
    RandomExecutor random(3);
    std::vector<std::string> empty;
    EXPECT_EQ(random.Roll(empty), "");
    EXPECT_EQ(random.GaussianRoll(empty), "");
    EXPECT_EQ(random.Skip(), 0);

    std::vector<std::string> items{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(random.Roll(items));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(random.Skip(), 100);
}

TEST(RandomExecutorTest, SameSeedReplaysAfterSkip) {
    RandomExecutor first(42);
    RandomExecutor second(42);
    for (int i = 0; i < 5; ++i) {
        first.Roll(1000);
    }
    // Moves the second generator to where five rolls left the first; the twenty rolls that follow
    // must then match pair by pair.
    second.SetSkip(5);
    EXPECT_EQ(second.Skip(), 5);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(first.Roll(10), second.Roll(10));
    }

    // Gaussian attempts count two draws each, so a replay lines up after any number of them.
    RandomExecutor third(42);
    for (int i = 0; i < 50; ++i) {
        first.GaussianRoll(7, 0.9f, 1.0f);
    }
    // The first executor's counter holds 5 + 20 plus two for every Gaussian attempt, so this
    // single number is enough to bring a new executor level with it.
    third.SetSkip(first.Skip());
    EXPECT_EQ(first.Roll(1'000'000), third.Roll(1'000'000));
}

TEST(RandomExecutorTest, SetSkipAtOrBelowTheCounterChangesNothing) {
    RandomExecutor first(5);
    RandomExecutor second(5);
    first.Roll(3);
    first.Roll(3);
    second.Roll(3);
    second.Roll(3);
    // The counter already stands at 2. SetSkip only goes forward, so neither 2 nor -4 may move the
    // generator or lower the counter.
    second.SetSkip(2);
    second.SetSkip(-4);
    EXPECT_EQ(second.Skip(), 2);
    EXPECT_EQ(first.Roll(1000), second.Roll(1000));
}

TEST(RandomExecutorTest, UncountedDrawsLeaveSkip) {
    RandomExecutor random(9);
    std::string text = random.RandomAlphanumeric(8);
    ASSERT_EQ(text.size(), 8u);
    for (char c : text) {
        // The cast matters because the <cctype> functions are undefined for negative char values.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) << c;
    }
    EXPECT_EQ(random.RandomAlphanumeric(0), "");
    // A negative length is treated like zero and does not throw.
    EXPECT_EQ(random.RandomAlphanumeric(-3), "");
    std::set<Colour> colours;
    for (int i = 0; i < 60; ++i) {
        colours.insert(random.Random<Colour>());
    }
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_EQ(random.Skip(), 0);
}

TEST(RandomExecutorTest, UncountedDrawsStillTakeSteps) {
    RandomExecutor first(13);
    RandomExecutor second(13);
    // Each character takes one generator step, so three characters match three rolls. Skip does
    // not show these steps, which means a replay from Skip alone lines up only when no uncounted
    // draws were made in between.
    first.RandomAlphanumeric(3);
    second.Roll(5);
    second.Roll(5);
    second.Roll(5);
    EXPECT_EQ(first.Roll(1000), second.Roll(1000));
}

TEST(RandomExecutorTest, GaussianRollShape) {
    RandomExecutor random(21);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(random.GaussianRoll(1), 0);
        int odd = random.GaussianRoll(3);
        // With the default shape a range of 3 yields only its two ends; the middle value 1 must
        // not appear.
        EXPECT_TRUE(odd == 0 || odd == 2) << odd;
        int ranged = random.GaussianRoll(10, 20);
        EXPECT_GE(ranged, 10);
        EXPECT_LT(ranged, 20);
    }
    double total = 0;
    for (int i = 0; i < 4000; ++i) {
        int value = random.GaussianRoll(100);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 100);
        total += value;
    }
    // With the defaults the draws centre near three quarters of the range (less, as the top is cut).
    EXPECT_NEAR(total / 4000, 70, 6);
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        double expected;
    };
    // Only exact halves follow the even rule: 2.5 goes to 2 and 3.5 to 4, while 2.4999 and 2.5001
    // go to their nearest integers. Naming Case on the first entry lets the compiler deduce the
    // type of the whole list.
    for (Case c : {Case{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
                   {-0.4, 0}, {7.0, 7}}) {
        EXPECT_EQ(Common::Utils::RoundHalfToEven(c.value), c.expected) << c.value;
    }
}

TEST(RandomGeneratorTest, SeedDeterminesTheSequenceAndDoublesStayBelowOne) {
    RandomGenerator a(123);
    RandomGenerator b(123);
    RandomGenerator c(124);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.NextDouble();
        double y = b.NextDouble();
        // Exact comparison of doubles is right here, since equal seeds must give identical values
        // and not merely close ones.
        ASSERT_EQ(x, y);
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        // One differing value is enough. Once it is found, the short circuit stops drawing from
        // the third generator.
        differs = differs || c.NextDouble() != x;
    }
    EXPECT_TRUE(differs);
}

} // namespace
