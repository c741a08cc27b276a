/*
 * Checks GameEventHandler as an ordered list of callbacks: Trigger calls them in subscription
 * order, and Subscribe returns a handle whose Dispose unsubscribes by callback equality. The
 * recorders of the fixture append their name to one log, so its content shows who ran and in what
 * order.
 */
#include "Core/Common.Utils/GameEventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Utils::Callback;
using Common::Utils::DisposablePtr;
using Common::Utils::GameEventHandler;

struct Recorder {
    std::string name;
    std::vector<std::string>* log;
    void OnValue(const int& value) { log->push_back(name + std::to_string(value)); }
    void OnTick() { log->push_back(name); }
};

class GameEventHandlerTest : public ::testing::Test {
protected:
    // Declared before the recorders, which take its address.
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Recorder b{"b", &log};
    Recorder c{"c", &log};
    GameEventHandler<int> handler;
};

TEST_F(GameEventHandlerTest, TriggerWithoutSubscribersDoesNothing) {
    handler.Trigger(1);
    GameEventHandler<> tick;
    tick.Trigger();
    EXPECT_TRUE(log.empty());
}

TEST_F(GameEventHandlerTest, UnsubscribeRemovesTheMostRecentEqualRegistration) {
    handler.Subscribe({&a, &Recorder::OnValue});
    handler.Subscribe({&b, &Recorder::OnValue});
    handler.Subscribe({&a, &Recorder::OnValue});
    handler.Trigger(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    log.clear();
    // A fresh callback equal to both registrations of a removes the later one, so a, b, a becomes
    // a, b. Removing the first would leave b, a and log b2 before a2.
    handler.Unsubscribe({&a, &Recorder::OnValue});
    handler.Trigger(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));

    handler.Unsubscribe({&c, &Recorder::OnValue}); // not registered: nothing
    handler.Unsubscribe(nullptr);
    EXPECT_EQ(handler.SubscriberCount(), 2u);
}

TEST_F(GameEventHandlerTest, ChangesDuringATriggerAffectOnlyLaterTriggers) {
    // Declared ahead of the lambda, which captures it by reference, and assigned before the first
    // Trigger, where the lambda uses it.
    DisposablePtr bHandle;
    handler.Subscribe([&](const int& value) {
        log.push_back("x" + std::to_string(value));
        // The change happens on the first trigger only. That trigger still reaches b and does not
        // yet reach c, so it logs x1, b1; the second one logs x2, c2.
        if (value == 1) {
            handler.Subscribe({&c, &Recorder::OnValue});
            bHandle->Dispose();
        }
    });
    bHandle = handler.Subscribe({&b, &Recorder::OnValue});
    handler.Trigger(1);
    EXPECT_EQ(log, (std::vector<std::string>{"x1", "b1"}));
    log.clear();
    handler.Trigger(2);
    EXPECT_EQ(log, (std::vector<std::string>{"x2", "c2"}));
}

TEST_F(GameEventHandlerTest, AThrowingSubscriberEndsTheTrigger) {
    handler.Subscribe({&a, &Recorder::OnValue});
    handler.Subscribe([](const int& value) {
        // Throws for 1 only, so the second trigger can show that the exception removed no
        // subscriber.
        if (value == 1) {
            throw std::runtime_error("boom");
        }
    });
    handler.Subscribe({&c, &Recorder::OnValue});
    EXPECT_THROW(handler.Trigger(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    log.clear();
    handler.Trigger(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "c2"}));
}

TEST_F(GameEventHandlerTest, DisposeUnsubscribesOnceMoreOnEveryCall) {
    handler.Subscribe({&a, &Recorder::OnValue});
    DisposablePtr handle = handler.Subscribe({&a, &Recorder::OnValue});
    handle->Dispose();
    EXPECT_EQ(handler.SubscriberCount(), 1u);
    handle->Dispose(); // keeps no disposed state: removes the earlier equal registration too
    EXPECT_EQ(handler.SubscriberCount(), 0u);
    handle->Dispose();
    handler.Trigger(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameEventHandlerTest, HandlesSurviveTheirHandlerAndMissingCallbacksAddNothing) {
    DisposablePtr missing = handler.Subscribe(nullptr);
    EXPECT_EQ(handler.SubscriberCount(), 0u);
    // Subscribe returns a handle even for a null callback, so the caller can dispose it without a
    // check.
    missing->Dispose();

    DisposablePtr orphan;
    {
        GameEventHandler<> tick;
        orphan = tick.Subscribe({&a, &Recorder::OnTick});
        tick.Trigger();
    }
    // The handler that made this handle is destroyed by now, and Dispose has to cope with that.
    orphan->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

struct BaseEvent {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast in the test below
    // needs.
    virtual ~BaseEvent() = default;
};
struct MoneyEvent : BaseEvent {
    double money = 5;
};

TEST(GameEventHandlerBusTest, BaseClassSubscribersReceiveDerivedEventsUncopied) {
    GameEventHandler<BaseEvent> bus;
    const BaseEvent* received = nullptr;
    double money = 0;
    bus.Subscribe([&](const BaseEvent& event) {
        received = &event;
        if (const auto* changed = dynamic_cast<const MoneyEvent*>(&event)) {
            money = changed->money;
        }
    });
    MoneyEvent event;
    bus.Trigger(event);
    // Equal addresses show that the subscriber saw the caller's own object. A copy sliced to
    // BaseEvent would also fail the dynamic_cast and leave money at 0.
    EXPECT_EQ(received, &event);
    EXPECT_EQ(money, 5);
}

} // namespace
