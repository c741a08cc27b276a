/*
 * Checks ReactiveList as an ordered container and as an observable count, where each changing call
 * is expected to notify once with the resulting count. The fixture subscribes in its constructor,
 * so counts records the notifications from the first change on. Tests that need plain ints or a
 * different subscriber use a local list, which leaves counts untouched.
 */
#include "Scripts/Utils/Reactive/ReactiveList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using Common::Utils::DisposablePtr;
using Utils::Reactive::IReactiveProperty;
using Utils::Reactive::ReactiveList;

namespace {

// Has no equality operator; the lists hold it by shared_ptr, so elements compare by address.
struct Cell {
    int slot = 0;
};

class ReactiveListTest : public ::testing::Test {
protected:
    ReactiveListTest() {
        // The constructor body runs after all members are built, so counts is ready although it is
        // declared after list.
        list.Subscribe([this](const int& count) { counts.push_back(count); });
    }

    std::shared_ptr<Cell> cell0 = std::make_shared<Cell>(Cell{0});
    std::shared_ptr<Cell> cell1 = std::make_shared<Cell>(Cell{1});
    std::shared_ptr<Cell> cell2 = std::make_shared<Cell>(Cell{2});
    ReactiveList<std::shared_ptr<Cell>> list;
    std::vector<int> counts;
};

TEST_F(ReactiveListTest, EveryChangeNotifiesOnceWithTheNewCountEvenWhenNothingChanged) {
    list.Add(cell0);
    list.AddRange(std::vector{cell1, cell2});
    list.Remove(std::make_shared<Cell>(Cell{1}));  // equal members, another object: not held
    list.AddRange(std::vector<std::shared_ptr<Cell>>{});
    list.Remove(cell1);
    list.Clear();
    list.Clear();
    // In call order: one added gives 1, two more give 3, the failed removal and the empty range
    // repeat 3, a real removal gives 2, and both clears give 0.
    EXPECT_EQ(counts, (std::vector<int>{1, 3, 3, 3, 2, 0, 0}));
}

TEST_F(ReactiveListTest, KeepsOrderAndRemovesTheFirstEqualElement) {
    list.AddRange({cell0, cell1, cell0, cell2});
    // Removing the last cell0 instead would leave cell0, cell1, cell2.
    list.Remove(cell0);
    std::vector<std::shared_ptr<Cell>> seen(list.begin(), list.end());
    EXPECT_EQ(seen, (std::vector{cell1, cell0, cell2}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Value(), 3);
    EXPECT_EQ(list.Item(0), cell1);
    EXPECT_EQ(list[2], cell2);
}

TEST_F(ReactiveListTest, AnIndexOutsideTheListFailsAndChangesNothing) {
    list.AddRange({cell0, cell1});
    // With two elements, 2 is the first index past the end, and -1 tests the negative side.
    for (int index : {-1, 2, 100}) {
        EXPECT_THROW(list.Item(index), std::out_of_range) << index;
        EXPECT_THROW(list[index], std::out_of_range) << index;
    }
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ReactiveListTest, BindCallsWithTheCountAtOnceThenOnEveryAdd) {
    ReactiveList<int> numbers;
    std::vector<int> bound;
    IReactiveProperty<int>& asProperty = numbers;
    DisposablePtr handle = asProperty.Bind([&](const int& count) { bound.push_back(count); });
    // The elements differ from the counts, so a callback given the element instead of the count
    // would show up.
    numbers.Add(10);
    numbers.Add(20);
    numbers.Add(30);
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3}));
    handle->Dispose();
    numbers.Add(40);
    EXPECT_EQ(bound.size(), 4u);
}

TEST_F(ReactiveListTest, AddRangeMayAppendTheListToItself) {
    ReactiveList<int> numbers;
    numbers.AddRange({1, 2});
    // The source grows while it is being appended, so its original two elements must be fixed
    // before or during the copy.
    numbers.AddRange(numbers);
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(ReactiveListTest, ChangingTheListDuringItsEnumerationFailsAtTheNextStep) {
    list.AddRange({cell0, cell1, cell2});
    auto changeDuringEnumeration = [&](auto change) {
        for (const auto& cell : list) {
            (void)cell;
            change();
        }
    };
    // The list is not refilled between cases: they begin with 3, 4 and 3 elements, so the loop
    // body runs and makes its change each time.
    EXPECT_THROW(changeDuringEnumeration([&] { list.Add(cell0); }), std::logic_error);
    EXPECT_THROW(changeDuringEnumeration([&] { list.Remove(cell1); }), std::logic_error);
    EXPECT_THROW(changeDuringEnumeration([&] { list.Clear(); }), std::logic_error);
}

TEST_F(ReactiveListTest, ASubscriberExceptionReachesTheCallerAfterTheChange) {
    ReactiveList<int> numbers;
    numbers.Subscribe([](const int&) { throw std::runtime_error("subscriber failed"); });
    EXPECT_THROW(numbers.Add(1), std::runtime_error);
    EXPECT_THROW(numbers.AddRange({2, 3}), std::runtime_error);
    // Both calls threw, yet their 1 + 2 elements stay in the list.
    EXPECT_EQ(numbers.Count(), 3);
}

} // namespace
