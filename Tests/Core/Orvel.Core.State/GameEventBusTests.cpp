/*
 * Exercises the event types and the bus that carries them, with one handler shared by a dispatcher
 * that sends and a subscription service that registers callbacks. The first tests build events
 * alone and check their type codes, player ids and totals. The others subscribe callbacks that
 * append to a shared log, dispatch events, and compare the whole log, so both who was called and
 * in what order are checked. Together they pin delivery by C++ class rather than by type code, in
 * subscription order, including for nested dispatches and listeners disposed during a delivery.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common.Utils/GameEventHandler.h"
#include "Core/Orvel.Core.State/Events/AddStatsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Events/OrvelsEvent.h"
#include "Core/Orvel.Core.State/Events/RelocateEvent.h"
#include "Core/Orvel.Core.State/Events/UseBonusEvent.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"

namespace {

using namespace Orvel::Core::State;
using Events::Base::GameEvent;
using Events::Base::GameEventType;

// The bus must stay declared ahead of the two services: members are initialized in declaration
// order, and both services take the shared pointer in their initializers.
class GameEventBusTest : public testing::Test {
protected:
    std::shared_ptr<Common::Utils::GameEventHandler<GameEvent>> bus =
        std::make_shared<Common::Utils::GameEventHandler<GameEvent>>();
    Services::EventDispatcherService dispatcher{bus};
    Services::EventSubscriptionService subscriptions{bus};
    std::vector<std::string> log;
};

TEST(GameEventTest, CoreEventsAnswerTheirOwnCodeWhateverIsSet) {
    // An OrvelsEvent ignores SetType and goes on answering its own code, 5, and the UseBonusEvent
    // below does the same with 12.
    Events::OrvelsEvent merge("p", "m", 3, false, {"a", "b"});
    merge.SetType(GameEventType::AddMiner);
    EXPECT_EQ(merge.Type(), GameEventType::Orvels);
    EXPECT_EQ(static_cast<int>(merge.Type()), 5);
    EXPECT_EQ(merge.Merged(), (std::vector<std::string>{"a", "b"}));

    Events::UseBonusEvent bonus("p", Data::BoostType::Money, 0, 5, std::nullopt);
    bonus.SetType(GameEventType::AddMiner);
    EXPECT_EQ(static_cast<int>(bonus.Type()), 12);
    EXPECT_FALSE(bonus.Bonus().has_value());

    // AddStatsEvent is the contrast: it starts at code 0 but takes whatever code is set. The
    // routing test that follows later relies on this to give a stats event a money code.
    Events::AddStatsEvent stats("p", "7", 2);
    EXPECT_EQ(static_cast<int>(stats.Type()), 0);
    stats.SetType(GameEventType::Relocate);
    EXPECT_EQ(stats.Type(), GameEventType::Relocate);
    EXPECT_EQ(stats.Player(), "p");
}

TEST(GameEventTest, EachEventKeepsItsOwnPlayerIdWhateverBecomesOfTheCallersText) {
    // Forty characters are more than the usual standard libraries store inside a string object, so
    // the text sits on the heap. An event that merely pointed at the caller's buffer would show
    // the wrong id once token is reassigned or cleared.
    const std::string first(40, 'a');
    const std::string second(40, 'b');
    std::string token = first;
    Events::ChangeMoneyEvent money(token, 1.0);
    Events::ChangeMoneyEvent again(token, 2.0);
    token = second;
    Events::ChangeGemsEvent gems(token, 3);
    Events::ChangeMoneyEvent copy = money;
    token.clear();
    Events::AddStatsEvent temporary(std::string(40, 'c'), "7", 1);
    // Returns to the first id after another one was used, so an event must not pick up the id of
    // the event built just before it.
    Events::ChangeGemsEvent back(first, 4);
    struct Case {
        // References keep the cases from slicing the events, and Player() is read through the base
        // class as a subscriber to GameEvent would read it.
        const GameEvent& event;
        const std::string& player;
    } cases[] = {{money, first}, {again, first}, {gems, second}, {copy, first}, {back, first}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.Player(), c.player);
    }
    EXPECT_EQ(temporary.Player(), std::string(40, 'c'));
}

TEST(GameEventTest, RelocateEventReportsItsTotal) {
    // The expected 40 equals 8 * 5, with the 12 left out of the product.
    EXPECT_EQ(Events::RelocateEvent("p", 8, 5, 12).Total(), 40);
}

TEST_F(GameEventBusTest, RoutesByClassAndBaseClassInSubscriptionOrder) {
    auto money = subscriptions.Subscribe<Events::ChangeMoneyEvent>(
        [this](const Events::ChangeMoneyEvent& e) { log.push_back("money " + std::to_string(e.Money())); });
    auto all = subscriptions.Subscribe<GameEvent>(
        [this](const GameEvent& e) { log.push_back("all " + std::to_string(static_cast<int>(e.Type()))); });
    auto gems = subscriptions.Subscribe<Events::ChangeGemsEvent>(
        [this](const Events::ChangeGemsEvent& e) { log.push_back("gems " + std::to_string(e.Gems())); });

    // The gems event passes over the money listener and reaches "all" before "gems", because "all"
    // subscribed earlier. The money event then reaches "money" before "all" for the same reason.
    dispatcher.Dispatch(Events::ChangeGemsEvent("p", 4));
    dispatcher.Dispatch(Events::ChangeMoneyEvent("p", 1.5));
    EXPECT_EQ(log, (std::vector<std::string>{"all 1", "gems 4", "money 1.500000", "all 2"}));
}

// A subscriber remembers its filter's answer for the class it saw last: classes coming in turns,
// and a class below the subscribed one, must still be told apart each time.
struct ShopEvent : GameEvent {
    explicit ShopEvent(const std::string& player) : GameEvent(player) {}
};
// ShopEvent can itself be instantiated, so a subscription to it has to accept two concrete
// classes, while one to this class must refuse a plain ShopEvent.
struct ShopOpenedEvent final : ShopEvent {
    explicit ShopOpenedEvent(const std::string& player) : ShopEvent(player) {}
};

TEST_F(GameEventBusTest, RoutesEachEventByItsOwnClassWhateverClassCameBefore) {
    auto shop = subscriptions.Subscribe<ShopEvent>([this](const ShopEvent&) { log.push_back("shop"); });
    auto opened = subscriptions.Subscribe<ShopOpenedEvent>([this](const ShopOpenedEvent&) { log.push_back("opened"); });
    auto money = subscriptions.Subscribe<Events::ChangeMoneyEvent>(
        [this](const Events::ChangeMoneyEvent& e) { log.push_back("money " + std::to_string(e.Money())); });
    const ShopEvent plain("p");
    const ShopOpenedEvent derived("p");
    const Events::ChangeMoneyEvent change("p", 2.0);
    // Pointers preserve each event's real class. Repeats such as derived, derived exercise a
    // remembered answer, and switches such as plain, change, derived would expose a stale one.
    // Each derived event logs "shop" and "opened", while the others log one entry, so the eight
    // dispatches give eleven entries.
    const GameEvent* order[] = {&derived, &derived, &plain, &change, &derived, &change, &change, &plain};
    for (const GameEvent* event : order) {
        dispatcher.Dispatch(*event);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"shop", "opened", "shop", "opened", "shop", "money 2.000000", "shop",
                                             "opened", "money 2.000000", "money 2.000000", "shop"}));
}

TEST_F(GameEventBusTest, RoutingIgnoresTheTypeCode) {
    Events::AddStatsEvent stats("p", "3", 1);
    // The event now carries the money code but is still an AddStatsEvent, so a bus that routed by
    // code would call the money listener instead.
    stats.SetType(GameEventType::ChangeMoney);
    auto money = subscriptions.Subscribe<Events::ChangeMoneyEvent>(
        [this](const Events::ChangeMoneyEvent&) { log.push_back("money"); });
    auto statsHandle = subscriptions.Subscribe<Events::AddStatsEvent>(
        [this](const Events::AddStatsEvent& e) { log.push_back("stats " + e.Id()); });
    dispatcher.Dispatch(stats);
    EXPECT_EQ(log, (std::vector<std::string>{"stats 3"}));
}

TEST_F(GameEventBusTest, DeliversANestedDispatchWholeBeforeTheOuterGoesOn) {
    auto first = subscriptions.Subscribe<Events::ChangeMoneyEvent>([this](const Events::ChangeMoneyEvent&) {
        log.push_back("first money");
        // The listener takes only money events, so the gems event sent from inside it cannot call
        // it again and the recursion ends after one level. The second listener therefore sees the
        // inner event (code 1) before the outer one (code 2).
        dispatcher.Dispatch(Events::ChangeGemsEvent("p", 1));
    });
    auto second = subscriptions.Subscribe<GameEvent>(
        [this](const GameEvent& e) { log.push_back("second " + std::to_string(static_cast<int>(e.Type()))); });
    dispatcher.Dispatch(Events::ChangeMoneyEvent("p", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"first money", "second 1", "second 2"}));
}

TEST_F(GameEventBusTest, AListenerDisposedDuringADeliveryStillGetsThatOneButNoLater) {
    // Declared before the first listener, whose callback captures it by reference, and null until
    // the second subscription assigns it. No event may be dispatched before then, as the callback
    // dereferences it.
    Common::Utils::DisposablePtr late;
    auto first = subscriptions.Subscribe<GameEvent>([&](const GameEvent&) {
        log.push_back("first");
        // Runs on both deliveries, so the second call disposes a handle that is already disposed,
        // which must do no harm.
        late->Dispose();
    });
    late = subscriptions.Subscribe<GameEvent>([this](const GameEvent&) { log.push_back("late"); });
    dispatcher.Dispatch(Events::ChangeGemsEvent("p", 1));
    dispatcher.Dispatch(Events::ChangeGemsEvent("p", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late", "first"}));
}

TEST_F(GameEventBusTest, AMissingCallbackSubscribesNothing) {
    auto handle = subscriptions.Subscribe<GameEvent>(Common::Utils::Callback<GameEvent>());
    // The caller gets a real handle even though nothing was registered, so it can dispose it
    // without a null check. The assertion is fatal because the last line dereferences the handle.
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(bus->SubscriberCount(), 0u);
    dispatcher.Dispatch(Events::ChangeGemsEvent("p", 1));
    handle->Dispose();
}

} // namespace
