/*
 * Checks the random picks and moves of ListExtensions, the MovableList class and the
 * LinqExtensions aggregates. Picks draw from one shared generator, which the fixture reseeds
 * before each of its tests, so that draws can be counted and replayed. Move takes the item out
 * before it puts it back, so the new index refers to the shortened list. MovableList adds the rule
 * that an id stands in the list once. The aggregates return a default for an empty sequence, and
 * integer sums throw on overflow.
 */
#include "Core/Common.Utils/ListExtensions.h"

#include <gtest/gtest.h>

#include "Tests/Support/ThrownMessage.h"

#include <cmath>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common.Utils/GameException.h"
#include "Core/Common.Utils/LinqExtensions.h"
#include "Core/Common.Utils/MovableList.h"
#include "Core/Common.Utils/Repository.h"

namespace {

using Common::Utils::GameException;
using Common::Utils::LinqExtensions;
using Common::Utils::ListExtensions;
using Common::Utils::MovableList;
using Ids = std::vector<std::string>;

// Fixes the expected exception type to GameException, so the tests need to compare only the text.
template <typename F>
std::string MessageOf(F&& action) {
    return TestSupport::ThrownMessage<GameException>(std::forward<F>(action));
}

class ListExtensionsTest : public ::testing::Test {
protected:
    // The generator is shared, so without this reset picks and draw counts would depend on the
    // tests run before.
    void SetUp() override { ListExtensions::SetSeed(17); }
    // Tells how many values were drawn since the seed was set. Reading it costs no draw: the first
    // test below sees 1 after one pick and 61 after sixty more.
    std::int32_t Draws() { return ListExtensions::SharedRandom().Skip(); }
};

TEST_F(ListExtensionsTest, RandomPicksCountOneDrawEvenForOneElement) {
    EXPECT_EQ(ListExtensions::Random(Ids{"only"}), "only");
    EXPECT_EQ(Draws(), 1);
    std::list<int> values{1, 2, 3};
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        seen.insert(ListExtensions::Random(values));
    }
    // Sixty picks are very unlikely to miss one of three values, and the fixed seed gives the same
    // picks on every run.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Draws(), 61);
}

// A repository's view hands out its items by value; a pick from it must not refer to a
// temporary that is gone.
TEST_F(ListExtensionsTest, RandomPicksFromAViewThatYieldsValues) {
    struct Named : Common::Utils::IRepositoryItem {
        explicit Named(std::string id) : _id(std::move(id)) {}
        const std::string& Id() const override { return _id; }
        std::string _id;
    };
    class NamedRepository : public Common::Utils::Repository<Named> {};
    NamedRepository repository;
    repository.Add(std::make_shared<Named>("a"));
    repository.Add(std::make_shared<Named>("b"));
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        seen.insert(ListExtensions::Random(repository.GetAll())->Id());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
}

TEST_F(ListExtensionsTest, EmptyOrTooShortSequencesFailWithTheirMessagesWithoutDrawing) {
    EXPECT_EQ(MessageOf([] { ListExtensions::Random(Ids{}); }), "Enumerable is empty");
    EXPECT_EQ(MessageOf([] { ListExtensions::RandomGaussian(Ids{}); }), "Enumerable is empty");
    EXPECT_EQ(MessageOf([] { ListExtensions::Random(Ids{"a", "b"}, 3); }),
              "Can't select 3 random elements from enumerable with length=2");
    // Still 0 after three failures, so the length is checked before the generator is used.
    EXPECT_EQ(Draws(), 0);
    // A count of zero or less gives an empty result and no error, even for an empty sequence.
    EXPECT_TRUE(ListExtensions::Random(Ids{}, 0).empty());
    EXPECT_TRUE(ListExtensions::Random(Ids{"a"}, -2).empty());
}

TEST_F(ListExtensionsTest, RandomCountPicksWithoutReplacementAndReplaysFromTheSeed) {
    Ids items{"a", "b", "c", "d", "e"};
    Ids picked = ListExtensions::Random(items, 5);
    // Five different values out of five items mean that none was picked twice, and each pick cost
    // one draw.
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), 5u);
    EXPECT_EQ(Draws(), 5);

    ListExtensions::SetSeed(17);
    EXPECT_EQ(ListExtensions::Random(items, 5), picked);
}

TEST_F(ListExtensionsTest, RandomGaussianLeansTowardTheEnd) {
    std::vector<int> items(10);
    for (int i = 0; i < 10; ++i) {
        items[static_cast<std::size_t>(i)] = i;
    }
    int high = 0;
    for (int i = 0; i < 500; ++i) {
        int value = ListExtensions::RandomGaussian(items);
        // Each item equals its index, so this counts picks from the upper half. An even spread
        // would give about 250 of 500, far below the 400 asked for.
        high += value >= 5 ? 1 : 0;
    }
    EXPECT_GT(high, 400);
}

TEST(ListExtensionsMoveTest, MovesOrInsertsTheItem) {
    struct Case {
        Ids list;
        std::string item;
        int newIndex;
        Ids expected;
    };
    // Move removes the first equal item, then inserts at the new index. In the last case, dropping
    // the first a from a, b, a leaves b, a, and inserting at 2 gives b, a, a. An absent item such
    // as z is simply inserted, so its index may equal the list's length.
    for (const Case& c : {Case{{"a", "b", "c"}, "a", 2, {"b", "c", "a"}},
                          Case{{"a", "b"}, "z", 0, {"z", "a", "b"}},
                          Case{{"a", "b"}, "z", 2, {"a", "b", "z"}},
                          Case{{"a", "b", "c"}, "c", 0, {"c", "a", "b"}},
                          Case{{"a", "b", "a"}, "a", 2, {"b", "a", "a"}}}) {
        Ids list = c.list;
        ListExtensions::Move(list, c.item, c.newIndex);
        EXPECT_EQ(list, c.expected) << c.item << " to " << c.newIndex;
    }
}

TEST(ListExtensionsMoveTest, IndexesOutsideTheListFailWithTheListUnchanged) {
    Ids list{"a", "b", "c"};
    EXPECT_THROW(ListExtensions::Move(list, std::string("a"), 3), std::out_of_range); // 2 is the last after removal
    // z is absent, so nothing is removed first: 3 would append it, and 4 is the first index
    // outside.
    EXPECT_THROW(ListExtensions::Move(list, std::string("z"), 4), std::out_of_range);
    EXPECT_THROW(ListExtensions::Move(list, std::string("a"), -1), std::out_of_range);
    EXPECT_THROW(ListExtensions::Move(list, 3, 0), std::out_of_range);
    EXPECT_THROW(ListExtensions::Move(list, -1, 0), std::out_of_range);
    // The indexes have to be checked before the item is removed, or a failed move would lose it.
    EXPECT_EQ(list, (Ids{"a", "b", "c"}));

    ListExtensions::Move(list, 0, 2);
    EXPECT_EQ(list, (Ids{"b", "c", "a"}));

    std::vector<int> numbers{5, 6, 7};
    ListExtensions::Move(numbers, 0, 2); // for int lists the index form is the one taken
    EXPECT_EQ(numbers, (std::vector<int>{6, 7, 5}));
}

TEST(MovableListTest, KeepsEachIdOnce) {
    MovableList list;
    list.AddItem("a");
    EXPECT_EQ(MessageOf([&] { list.AddItem("a"); }), "Item already exists at list");
    list.InsertItem("b", 0);
    EXPECT_EQ(MessageOf([&] { list.InsertItem("b", 1); }), "Item already exists at list");
    EXPECT_EQ(list.Items(), (Ids{"b", "a"}));
    list.MoveItem("b", 1);
    EXPECT_EQ(list.Items(), (Ids{"a", "b"}));
    EXPECT_EQ(MessageOf([&] { list.MoveItem("z", 0); }), "Item doesn't exist at list");
    EXPECT_EQ(MessageOf([&] { list.RemoveItem("z"); }), "Item doesn't exist at list");
    // With a taken out, one item remains, so 1 is the last index that a can move to.
    EXPECT_THROW(list.MoveItem("a", 2), std::out_of_range);
    EXPECT_THROW(list.InsertItem("c", 3), std::out_of_range);
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_EQ(list.Items(), (Ids{"a", "b"}));
    list.RemoveItem("a");
    EXPECT_EQ(list.Items(), (Ids{"b"}));
}

// Each field has another numeric type, so a member pointer selects both the values and the type of
// the sum.
struct Row {
    double money;
    int count;
    std::int64_t ticks;
    float power;
};

TEST(LinqExtensionsTest, DefaultsForEmptySequences) {
    std::vector<Row> none;
    EXPECT_EQ(LinqExtensions::MaxOrNull(none, &Row::money), 0.0);
    EXPECT_EQ(LinqExtensions::MaxOrNull(none, &Row::money, 7.5), 7.5);
    EXPECT_EQ(LinqExtensions::SumOrNull(none, &Row::count), 0);
    EXPECT_EQ(LinqExtensions::SumOrNull(none, &Row::count, 3), 3);
}

TEST(LinqExtensionsTest, MaxAndSumsOfSelectedValues) {
    std::vector<Row> rows{{1.5, 2, 10, 0.1f}, {-4, 3, 20, 0.2f}, {3.25, -1, 30, 0.3f}};
    EXPECT_EQ(LinqExtensions::MaxOrNull(rows, &Row::money), 3.25);
    // 1.5 - 4 + 3.25 is 0.75, and all of these are exact in binary, so no tolerance is needed.
    EXPECT_EQ(LinqExtensions::SumOrNull(rows, &Row::money), 0.75);
    EXPECT_EQ(LinqExtensions::SumOrNull(rows, &Row::count), 4);
    EXPECT_EQ(LinqExtensions::SumOrNull(rows, &Row::ticks), 60);
    // Floats are expected to be added as doubles and rounded to float once at the end. Rounding
    // after every addition could change the last digit.
    EXPECT_EQ(LinqExtensions::SumOrNull(rows, &Row::power), static_cast<float>(static_cast<double>(0.1f) + static_cast<double>(0.2f) + static_cast<double>(0.3f)));
    // A NaN has to win over the 3 that follows it. A plain greater-than scan would pass over it,
    // since comparisons with NaN are false.
    EXPECT_TRUE(std::isnan(LinqExtensions::MaxOrNull(std::vector<double>{1, NAN, 3}, [](double v) { return v; })));
}

TEST(LinqExtensionsTest, IntegerSumsFailOnOverflow) {
    // Both sums leave their type's range by one, here above the maximum and below under the
    // minimum, and have to throw instead of wrapping.
    std::vector<int> ints{INT32_MAX, 1};
    EXPECT_THROW(LinqExtensions::SumOrNull(ints, [](int v) { return v; }), std::overflow_error);
    std::vector<std::int64_t> longs{INT64_MIN, -1};
    EXPECT_THROW(LinqExtensions::SumOrNull(longs, [](std::int64_t v) { return v; }), std::overflow_error);
}

} // namespace
