/*
 * Exercises a store of shared items keyed by id: adding, finding, removing, enumerating and the
 * messages of its failures. The store hands out the very objects it was given, so changes made
 * through a returned pointer are seen by later lookups. Enumeration follows the places items
 * occupy, and a removal leaves a free place that a later addition fills, so the order is insertion
 * order only until something is removed. The last test looks at the same store through a read-only
 * interface of a base item type.
 */
#include "Core/Common.Utils/Repository.h"

#include <gtest/gtest.h>

#include "Tests/Support/ThrownMessage.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common.Utils/GameException.h"

namespace {

using Common::Utils::GameException;
using Common::Utils::IReadOnlyRepository;
using Common::Utils::IRepositoryItem;

struct Item : IRepositoryItem {
    explicit Item(std::string id, int value = 0) : id(std::move(id)), value(value) {}
    const std::string& Id() const override { return id; }
    std::string id;
    int value;
};

// A separate type derived from Item, so that a repository can store this one and show plain Item
// through its read-only side. The inherited constructors let it be built from an id and a value.
struct ModifiableItem : Item {
    using Item::Item;
};

class ItemRepository : public Common::Utils::Repository<Item> {};

std::shared_ptr<Item> MakeItem(const std::string& id, int value = 0) { return std::make_shared<Item>(id, value); }

// Takes the read-only interface, so it serves both the plain repository and the one with two item
// types.
std::vector<std::string> Ids(const IReadOnlyRepository<Item>& repository) {
    std::vector<std::string> ids;
    for (const auto& item : repository.GetAll()) {
        ids.push_back(item->Id());
    }
    return ids;
}

using Ids_ = std::vector<std::string>;

// Fixes the expected exception type to GameException, leaving the tests to compare only the text.
template <typename F>
std::string MessageOf(F&& action) {
    return TestSupport::ThrownMessage<GameException>(std::forward<F>(action));
}

class RepositoryTest : public ::testing::Test {
protected:
    ItemRepository repository;
};

TEST_F(RepositoryTest, FailuresCarryTheFixedMessagesAndChangeNothing) {
    EXPECT_EQ(MessageOf([&] { repository.Add(nullptr); }), "Item is null");
    EXPECT_EQ(MessageOf([&] { repository.Get("m1"); }), "Element with id m1 was not found in repository");
    EXPECT_EQ(MessageOf([&] { repository.Remove("m1"); }), "Element with id m1 was not found in repository");
    // The typed empty pointer selects the overload that takes an item, as opposed to the one that
    // takes an id.
    EXPECT_EQ(MessageOf([&] { repository.Remove(std::shared_ptr<Item>{}); }), "Item is null");

    auto first = MakeItem("a", 1);
    repository.Add(first);
    EXPECT_EQ(MessageOf([&] { repository.Add(MakeItem("a", 2)); }), "Element with id a is already added to repository");
    // A duplicate id is refused and does not replace: the stored pointer is still the first
    // object, with value 1.
    EXPECT_EQ(repository.Get("a"), first);
    EXPECT_EQ(repository.Count(), 1);
}

TEST_F(RepositoryTest, HandsOutTheStoredObjects) {
    repository.Add(MakeItem("a", 1));
    repository.Get("a")->value = 5;
    EXPECT_EQ(repository.Get("a")->value, 5);

    std::shared_ptr<Item> found;
    EXPECT_TRUE(repository.TryGet("a", found));
    EXPECT_EQ(found, repository.Get("a"));
    EXPECT_FALSE(repository.TryGet("b", found));
    // A failed TryGet clears its output, which still held item "a" from the call before.
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(repository.Has("a"));
}

TEST_F(RepositoryTest, IdsAreCaseSensitive) {
    repository.AddRange({MakeItem("abc"), MakeItem("ABC")});
    EXPECT_EQ(repository.Count(), 2);
    repository.Remove("abc");
    EXPECT_FALSE(repository.Has("abc"));
    EXPECT_TRUE(repository.Has("ABC"));
}

TEST_F(RepositoryTest, RangesStopAtTheFirstFailure) {
    auto a = MakeItem("a");
    // A range is not all or nothing. "a" and "b" are stored, the second "a" fails, and "c" is
    // never reached.
    EXPECT_EQ(MessageOf([&] { repository.AddRange({a, MakeItem("b"), MakeItem("a"), MakeItem("c")}); }),
              "Element with id a is already added to repository");
    EXPECT_EQ(Ids(repository), (Ids_{"a", "b"}));

    // Removal works the same way: "a" is gone before "zz" fails, and "b" stays because the range
    // stops there.
    EXPECT_EQ(MessageOf([&] { repository.RemoveRange(std::vector<std::string>{"a", "zz", "b"}); }),
              "Element with id zz was not found in repository");
    EXPECT_EQ(Ids(repository), (Ids_{"b"}));

    auto b = repository.Get("b");
    // "b" is removed before the null entry fails, which leaves the store empty.
    EXPECT_EQ(MessageOf([&] { repository.RemoveRange(std::vector<std::shared_ptr<Item>>{b, nullptr}); }), "Item is null");
    EXPECT_EQ(repository.Count(), 0);
}

TEST_F(RepositoryTest, OrderAfterRemovalsReusesTheMostRecentlyFreedPlace) {
    repository.AddRange({MakeItem("c"), MakeItem("a"), MakeItem("b")});
    EXPECT_EQ(Ids(repository), (Ids_{"c", "a", "b"}));
    repository.Remove("c");
    repository.Remove("b");
    // The places are c=0, a=1, b=2. Removing "c" and then "b" frees 0 and then 2, so "x" takes 2,
    // "y" takes 0, and "z", with no free place left, goes to the end: y, a, x, z.
    repository.AddRange({MakeItem("x"), MakeItem("y"), MakeItem("z")});
    EXPECT_EQ(Ids(repository), (Ids_{"y", "a", "x", "z"}));
    repository.Clear();
    EXPECT_EQ(repository.Count(), 0);
    EXPECT_TRUE(Ids(repository).empty());
}

// Lookups are made before and after each change on purpose, so that an answer kept from an earlier
// Get, or found by place alone, would show up as a wrong item.
TEST_F(RepositoryTest, GetAnswersForTheIdAskedAfterItsPlaceWasFreedOrTakenByAnother) {
    repository.AddRange({MakeItem("a", 1), MakeItem("b", 2)});
    EXPECT_EQ(repository.Get("a")->value, 1);
    repository.Remove("a");
    EXPECT_EQ(MessageOf([&] { repository.Get("a"); }), "Element with id a was not found in repository");
    repository.Add(MakeItem("c", 3)); // takes the place "a" left
    EXPECT_EQ(repository.Get("c")->value, 3);
    // The place that held "a" now holds "c". The lookup must compare ids and fail, not return the
    // new occupant.
    EXPECT_EQ(MessageOf([&] { repository.Get("a"); }), "Element with id a was not found in repository");
    EXPECT_EQ(repository.Get("b")->value, 2);
    EXPECT_EQ(repository.Get("c")->value, 3);
    repository.Clear();
    EXPECT_EQ(MessageOf([&] { repository.Get("c"); }), "Element with id c was not found in repository");
    // After Clear an id can be added again, and Get must return the new object with value 4, not
    // the old one with 3.
    repository.Add(MakeItem("c", 4));
    EXPECT_EQ(repository.Get("c")->value, 4);
}

TEST_F(RepositoryTest, GetAllIsALiveView) {
    repository.AddRange({MakeItem("c"), MakeItem("a"), MakeItem("b")});
    auto view = repository.GetAll();
    // Added after the view was taken, yet the loop below meets it: the view reads the store when
    // it is walked and holds no snapshot.
    repository.Add(MakeItem("d"));
    std::vector<std::string> ids;
    for (const auto& item : view) {
        ids.push_back(item->Id());
    }
    EXPECT_EQ(ids, (Ids_{"c", "a", "b", "d"}));
    EXPECT_EQ(view.Count(), 4u);
    EXPECT_EQ(view.ToVector().size(), 4u);
}

TEST_F(RepositoryTest, ChangingTheStoreDuringAnEnumerationFailsAtTheNextStep) {
    repository.AddRange({MakeItem("a"), MakeItem("b"), MakeItem("c")});
    std::vector<std::string> seen;
    // The body runs once. Removing "a" succeeds, and the attempt to step to the next item then
    // throws, so only "a" is seen and the removal stands. Code that removes while walking should
    // go over a copy, such as the one ToVector gives.
    EXPECT_THROW(
        {
            for (const auto& item : repository.GetAll()) {
                seen.push_back(item->Id());
                repository.Remove(item);
            }
        },
        std::logic_error);
    EXPECT_EQ(seen, (Ids_{"a"}));
    EXPECT_EQ(Ids(repository), (Ids_{"b", "c"}));
}

TEST(RepositoryWithReadOnlyFaceTest, ServesTheSameObjectsAsTheReadOnlyType) {
    Common::Utils::Repository<ModifiableItem, Item> repository;
    auto item = std::make_shared<ModifiableItem>("a", 3);
    repository.Add(item);
    repository.Add(std::make_shared<ModifiableItem>("b", 4));

    IReadOnlyRepository<Item>& readOnly = repository;
    EXPECT_EQ(readOnly.Count(), 2);
    EXPECT_TRUE(readOnly.Has("a"));
    // The addresses are compared to show that the read-only side returns the stored object itself
    // and not a converted copy.
    EXPECT_EQ(readOnly.Get("a").get(), item.get());
    std::shared_ptr<Item> found;
    EXPECT_TRUE(readOnly.TryGet("b", found));
    EXPECT_EQ(found->value, 4);
    EXPECT_EQ(Ids(readOnly), (Ids_{"a", "b"}));
    EXPECT_THROW(readOnly.Get("zz"), GameException);

    // The same repository, asked directly, returns the derived type, so no cast is needed to get
    // at it.
    std::shared_ptr<ModifiableItem> modifiable = repository.Get("a");
    EXPECT_EQ(modifiable, item);
}

} // namespace
