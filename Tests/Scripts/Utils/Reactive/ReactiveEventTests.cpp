/*
 * Fixes the contract of ReactiveEvent: calling order, which callbacks count as equal, and what
 * happens when subscribers change, throw or destroy the event in the middle of a trigger. Most
 * tests subscribe named objects that write into one shared log, trigger the event, and compare the
 * log with the expected order. Others count the subscribers left after handles are disposed. The
 * closing test sends none, one and two values through the event and its separate subscribe and
 * trigger interfaces.
 */
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using Common::Utils::Callback;
using Common::Utils::DisposablePtr;
using Utils::Reactive::IReactiveEventTrigger;
using Utils::Reactive::IReactiveSubscription;
using Utils::Reactive::ReactiveEvent;

namespace {

// Subscribers that write their name into a shared log, so a test reads the calling order.
struct Named {
    std::string name;
    std::vector<std::string>* log;
    void On(const int&) { log->push_back(name); }
    // Has the same signature as On, so a callback can differ from another in its function alone.
    void Other(const int&) { log->push_back(name + "-other"); }
};

class ReactiveEventTest : public ::testing::Test {
protected:
    // Clears the log before triggering, so entries from an earlier trigger cannot leak into the
    // result; the exchange then leaves it empty again.
    std::vector<std::string> TriggerAndTake(int value = 0) {
        log.clear();
        event.Trigger(value);
        return std::exchange(log, {});
    }

    // Builds a new callback on every call. Unsubscribe(Of(a)) still matches an earlier
    // Subscribe(Of(a)), because equality goes by object and function.
    Callback<int> Of(Named& subscriber) { return {&subscriber, &Named::On}; }

    std::vector<std::string> log;
    Named a{"a", &log};
    Named b{"b", &log};
    Named c{"c", &log};
    Named d{"d", &log};
    ReactiveEvent<int> event;
};

using Log = std::vector<std::string>;

TEST_F(ReactiveEventTest, CallsSubscribersInOrderAndUnsubscribesTheMostRecentEqualOne) {
    event.Subscribe(Of(a));
    event.Subscribe(Of(b));
    event.Subscribe(Of(a));
    EXPECT_EQ(TriggerAndTake(), (Log{"a", "b", "a"}));

    // Removing the first match instead of the last would leave "b", "a".
    event.Unsubscribe(Of(a));
    EXPECT_EQ(TriggerAndTake(), (Log{"a", "b"}));
}

TEST_F(ReactiveEventTest, OnlyTheSameTargetAndFunctionUnsubscribe) {
    event.Subscribe(Of(a));
    event.Unsubscribe(Of(b));                        // same function, other object
    event.Unsubscribe({&a, &Named::Other});          // same object, other function
    event.Unsubscribe([](const int&) {});            // a lambda equals only its own copies
    EXPECT_EQ(TriggerAndTake(), (Log{"a"}));

    event.Unsubscribe(Callback<int>{&a, &Named::On}); // made anew
    EXPECT_EQ(TriggerAndTake(), Log{});
}

TEST_F(ReactiveEventTest, TriggerRunsOverTheSubscribersAsTheyStoodWhenItBegan) {
    // Limits the change to the first trigger; without it, d would be subscribed again on every
    // run.
    bool first = true;
    event.Subscribe([&](const int&) {
        log.push_back("x");
        if (first) {
            first = false;
            event.Unsubscribe(Of(b));
            event.Subscribe(Of(d));
        }
    });
    event.Subscribe(Of(b));
    event.Subscribe(Of(c));

    // During the first run b is already removed and d already added, yet b is still called and d
    // is not. The second run shows both changes.
    EXPECT_EQ(TriggerAndTake(), (Log{"x", "b", "c"}));
    EXPECT_EQ(TriggerAndTake(), (Log{"x", "c", "d"}));
}

TEST_F(ReactiveEventTest, AThrowingSubscriberEndsTheTriggerAndLeavesTheListAsItWas) {
    bool fail = true;
    event.Subscribe(Of(a));
    event.Subscribe([&](const int&) {
        log.push_back("b");
        // The exchange makes the subscriber fail only once, so the second trigger can show that
        // all three are still subscribed.
        if (std::exchange(fail, false)) {
            throw std::runtime_error("subscriber failed");
        }
    });
    event.Subscribe(Of(c));

    // Triggers directly and not through TriggerAndTake, so the log stays readable after the throw.
    // It must lack "c", which comes after the failing subscriber.
    EXPECT_THROW(event.Trigger(1), std::runtime_error);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(TriggerAndTake(), (Log{"a", "b", "c"}));
}

TEST_F(ReactiveEventTest, DisposeIsNeverMarkedAndUnsubscribesOnEveryCall) {
    struct Case {
        int subscriptions;
        int disposes;
        std::size_t remaining;
    };
    const Case cases[] = {
        {1, 1, 0},
        {1, 2, 0},  // the second Dispose finds nothing and does nothing
        {2, 1, 1},
        {2, 2, 0},  // one handle disposed twice removes both registrations
        {3, 2, 1},
    };
    // Every registration uses an equal callback, and only the first handle is disposed. Each
    // Dispose takes away one equal registration while there is one: three subscriptions and two
    // disposes leave one.
    for (const Case& test : cases) {
        ReactiveEvent<int> fresh;
        std::vector<DisposablePtr> handles;
        for (int i = 0; i < test.subscriptions; ++i) {
            handles.push_back(fresh.Subscribe(Of(a)));
        }
        for (int i = 0; i < test.disposes; ++i) {
            handles.front()->Dispose();
        }
        EXPECT_EQ(fresh.SubscriberCount(), test.remaining)
            << test.subscriptions << " subscriptions, " << test.disposes << " disposes";
    }
}

TEST_F(ReactiveEventTest, DroppingAHandleKeepsTheSubscription) {
    // Resetting the returned handle destroys it without a Dispose, so ignoring the result of
    // Subscribe is a valid way to subscribe for good.
    event.Subscribe(Of(a)).reset();
    EXPECT_EQ(TriggerAndTake(), (Log{"a"}));
}

TEST_F(ReactiveEventTest, AMissingCallbackGetsAHandleThatChangesNothing) {
    event.Subscribe(Of(a));
    // An empty callback is not registered, so the count stays at 1, but the handle is not null and
    // callers can dispose it without a check.
    DisposablePtr handle = event.Subscribe(Callback<int>{});
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(event.SubscriberCount(), 1u);
    handle->Dispose();
    event.Unsubscribe(nullptr);
    EXPECT_EQ(TriggerAndTake(), (Log{"a"}));
}

TEST_F(ReactiveEventTest, AHandleOutlivesItsEventSafely) {
    DisposablePtr handle;
    {
        ReactiveEvent<int> shortLived;
        handle = shortLived.Subscribe(Of(a));
    }
    event.Subscribe(Of(a));
    // The stale handle touches nothing, not even an equal subscription of another event; the
    // sanitizer run judges that it reads no freed memory.
    EXPECT_NO_THROW(handle->Dispose());
    EXPECT_NO_THROW(handle->Dispose());
    EXPECT_EQ(TriggerAndTake(), (Log{"a"}));
}

TEST_F(ReactiveEventTest, ASubscriberMayDestroyTheEventDuringItsTrigger) {
    auto owned = std::make_unique<ReactiveEvent<int>>();
    // Destroys the event while its own Trigger is still running. The remaining subscribers are
    // called all the same, so after this point the run must not depend on the event object.
    owned->Subscribe([&](const int&) { owned.reset(); });
    owned->Subscribe(Of(b));
    owned->Trigger(1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST(ReactiveEventAritiesTest, ValuesReachEverySubscriberUnchanged) {
    struct Record {
        int x;
        std::string text;
    };
    int none = 0;
    ReactiveEvent<> noValue;
    noValue.Subscribe([&] { ++none; });
    noValue.Subscribe([&] { ++none; });
    noValue.Trigger();
    EXPECT_EQ(none, 2);

    std::vector<Record> records;
    ReactiveEvent<Record> oneValue;
    // The record is copied because the reference is to a temporary that ends with the Trigger
    // statement.
    oneValue.Subscribe([&](const Record& r) { records.push_back(r); });
    oneValue.Trigger(Record{7, "seven"});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].x, 7);
    EXPECT_EQ(records[0].text, "seven");

    auto shared = std::make_shared<int>(3);
    std::vector<std::tuple<std::shared_ptr<int>, double>> pairs;
    ReactiveEvent<std::shared_ptr<int>, double> twoValues;
    // Both references name the same event, so a subscription made through one must be reached by a
    // trigger through the other.
    IReactiveSubscription<std::shared_ptr<int>, double>& readSide = twoValues;
    IReactiveEventTrigger<std::shared_ptr<int>, double>& raiseSide = twoValues;
    readSide.Subscribe([&](const std::shared_ptr<int>& p, const double& v) { pairs.emplace_back(p, v); });
    raiseSide.Trigger(shared, 1.5);
    ASSERT_EQ(pairs.size(), 1u);
    // Compares the pointers, so the subscriber must have received the same int and not a copy of
    // it.
    EXPECT_EQ(std::get<0>(pairs[0]), shared);
    EXPECT_EQ(std::get<1>(pairs[0]), 1.5);
}

} // namespace
