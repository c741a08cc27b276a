/*
 * Runs PlayerActionProxy against a test backend and checks both halves of a player action: what it
 * changes locally at once, and what it does with the answer that arrives later. The fixture starts
 * a player in a shell; a test then scripts an answer or a fault, calls the proxy, lets the frame
 * loop run with Settle and compares event names, repositories, requests and log lines. TakeNames
 * empties the record of events, so where it is called decides which phase an event is counted in:
 * before Settle it shows the local effect, after it the folded answer. Exchanges that were lost
 * show up as entries in noInternet.
 */
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Platform/Log/LogCapture.h"
#include "Scripts/GameCore/Data/NoInternetData.h"
#include "Scripts/GameCore/Events/SpinWheelEvent.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Services/GameLoop.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Tests/Scripts/GameCore/Preloader/RestTestSupport.h"
#include "Tests/Support/RulesConfig.h"
#include "Tests/Support/ShellHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::State::Repository;
using GameCore::Data::NoInternetData;
using GameCore::Services::PlayerActionProxy;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Data::Currency;
using Tests::Support::ShellHarness;
using Names = std::vector<std::string>;

// Box times are counted in the harness's ticks, so an offset given in seconds is multiplied by
// this before it is added to ShellHarness::Start.
constexpr std::int64_t Second = ShellHarness::TicksPerSecond;
const std::string Token = "token-0001";
// Both the started player and the default Answer use this box time, 30 seconds after the start. A
// default answer therefore agrees with the local state in every value it carries.
constexpr std::int64_t LoadedBox = ShellHarness::Start + 30 * Second;

// The rules configuration with the flying bonus "wallet" (a money bonus) that the proxy runs
// locally.
std::shared_ptr<Orvel::Core::State::Config::GameConfig> ShellConfig() {
    // The bonus has to be in the summary before GetConfig builds the configuration from it. The
    // push goes straight into the existing list, so it relies on RulesSummary having filled
    // Bonuses.
    auto summary = Tests::Support::RulesSummary();
    summary.Bonuses->push_back({std::string("wallet"), BoostType::Money, 0, 0});
    return Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary);
}

// An action answer; the values of the started player unless given.
std::string Answer(double money = 500, int gems = 10, int location = 1, std::int64_t box = LoadedBox,
                   const std::string& extra = "") {
    // The text in extra lands right before the closing brace, so it must begin with a comma and
    // hold complete members. Money is written by std::to_string with six decimals: 640 becomes
    // 640.000000, which is still a valid JSON number.
    return "{\"Time\": 1, \"Success\": true, \"Money\": " + std::to_string(money) + ", \"Gems\": " +
           std::to_string(gems) + ", \"Location\": " + std::to_string(location) + ", \"BoxUnlockTime\": " +
           std::to_string(box) + extra + "}";
}

// A player started on location 1 of the configuration: 500 coins, 10 gems, level-1 miners on
// slots 0 and 1, level-5 miners (the location's highest for merging) on slots 2 and 3, one
// level-2 purchase; the proxy talks to the test backend.
class PlayerActionProxyTest : public RestTestSupport::BackendFixture {
protected:
    // The order matters: the base fixture comes first because the RestAPI built on the next line
    // uses its client, and the state must be complete before Launch hands it to the shell. The
    // proxy is resolved last, from a shell whose game loop has already been initialised.
    void SetUp() override {
        BackendFixture::SetUp();
        shell = std::make_unique<ShellHarness>(ShellConfig(), std::make_shared<GameCore::Preloader::RestAPI>(client));
        Orvel::Core::Network::Data::GameState state;
        state.Player = Orvel::Core::Network::Data::PlayerState{500.0, 10, ShellHarness::Start};
        state.Slots = Orvel::Core::Network::Data::PlayerSlotsState{1};
        state.Miners.emplace();
        state.Miners->Miners.emplace();
        state.Miners->Miners->Set(0, 1);
        state.Miners->Miners->Set(1, 1);
        state.Miners->Miners->Set(2, 5);
        state.Miners->Miners->Set(3, 5);
        state.Miners->MaxLevelAchieved = 5;
        state.Box = Orvel::Core::Network::Data::PlayerBoxState{LoadedBox};
        state.Shop.emplace();
        state.Shop->BoughtCount.emplace();
        state.Shop->BoughtCount->Set(2, 1);
        shell->Launch(Token, state);
        shell->Resolve<GameCore::Services::GameLoop>()->Init();
        // Discards what the launch and the loop's start recorded. Without this the first TakeNames
        // of a test would mix those names with the events of the action under test.
        shell->TakeNames();
        proxy = shell->Resolve<PlayerActionProxy>();
        // Collects the popup's data instead of showing anything. An empty list means no exchange
        // was reported lost, and each entry carries the reconnect action that a test can run
        // itself.
        offlineHandle = shell->Alerts->NoInternetPopupEvent().Subscribe(
            [this](const NoInternetData& data) { noInternet.push_back(data); });
    }

    // Undoes SetUp in reverse: the proxy reference goes before the shell it was resolved from, and
    // both go before the base fixture takes down the backend they talk to.
    void TearDown() override {
        proxy.reset();
        shell.reset();
        BackendFixture::TearDown();
    }

    // Lets the frame loop run until every answer has been handled.
    void Settle() { Tests::Support::WaitForTasksToEnd(); }

    // Lists the endpoints in the order the backend recorded them, counted from the last
    // ClearRequests.
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> names;
        for (const auto& request : backend->Requests()) {
            names.push_back(request.Endpoint);
        }
        return names;
    }

    // Looks the player up under the original Token on every call, whatever token the session holds
    // by then. The test that replaces the session token relies on this to read the earlier player.
    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayer> Player() {
        return shell->Resolve<PlayerRepository>()->Get(Token);
    }

    std::unique_ptr<ShellHarness> shell;
    std::shared_ptr<PlayerActionProxy> proxy;
    std::vector<NoInternetData> noInternet;
    Common::Utils::DisposablePtr offlineHandle;
};

// Splits one call into its two phases. Merging slots 0 and 1 (level 1 each) makes a level-2 miner
// and raises two events before any answer exists. Slots 2 and 3 hold level 5, the highest allowed,
// so nothing happens locally, yet the request still goes out with both slot numbers.
TEST_F(PlayerActionProxyTest, TheLocalActionRunsAtOnceAndTheRequestIsSentWhateverItsResult) {
    struct Case {
        const char* name;
        std::int32_t slot1;
        std::int32_t slot2;
        Names local;
    };
    const Case cases[] = {
        // Level 2 is a creation mission's level.
        {"merge of two level-1 miners", 0, 1, {"OrvelsEvent", "AddStatsEvent"}},
        {"refused: the location's highest merge level", 2, 3, {}},
    };
    // One default answer serves both cases. It repeats the starting money, gems, location and box
    // time, so folding it has no changed value to announce.
    game->Set("orvels", Answer());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Requests pile up in the backend, so the record is emptied for each case; otherwise the
        // second case would find two requests where one is expected.
        backend->ClearRequests();
        proxy->Orvels(test.slot1, test.slot2);
        // Taken before Settle, while no answer has been handled yet, so these names can only come
        // from the local action.
        EXPECT_EQ(shell->TakeNames(), test.local);
        Settle();
        const auto requests = backend->Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Endpoint, "game/orvels");
        EXPECT_EQ(requests[0].Segments.at(1), Token);
        EXPECT_EQ(Tools::TestBackend::FieldValue(requests[0].Form, "slot1"), std::to_string(test.slot1));
        EXPECT_EQ(Tools::TestBackend::FieldValue(requests[0].Form, "slot2"), std::to_string(test.slot2));
        // Nothing differs from the local values: only the box time is announced.
        EXPECT_EQ(shell->TakeNames(), Names{"UpdateBoxUnlockTimeEvent"});
    }
    EXPECT_TRUE(noInternet.empty());
}

// Follows one answer that touches everything the proxy folds: money 500 to 900, gems 10 to 12,
// location 1 to 2, a new box time, shop counts, one granted miner and two boosts. The expected
// names also fix the order in which these parts are applied.
TEST_F(PlayerActionProxyTest, TheAnswerReplacesTheValuesThatChangedAndAddsWhatTheBackendGranted) {
    constexpr std::int64_t box = ShellHarness::Start + 77 * Second;
    game->Set("buyUpgrade", Answer(900, 12, 2, box,
                                   ", \"MinerShop\": {\"2\": 1, \"1\": 0, \"3\": 2},"
                                   " \"AddedMiners\": [{\"Config\": \"m3\", \"Slot\": 6, \"Source\": 2}],"
                                   " \"AddedBoosts\": [{\"Type\": 1, \"Duration\": 0, \"Power\": 4},"
                                   " {\"Type\": 1, \"Duration\": 30, \"Power\": 2}]"));
    std::vector<Orvel::Core::State::Events::UpdateShopEvent> shopEvents;
    auto shopHandle = shell->Resolve<Orvel::Core::State::Services::EventSubscriptionService>()
                          ->Subscribe<Orvel::Core::State::Events::UpdateShopEvent>(
                              [&shopEvents](const auto& event) { shopEvents.push_back(event); });

    // Buying an upgrade raises no event of its own before the answer, so all seven names checked
    // after Settle stem from folding.
    proxy->BuyUpgrade("u_money");
    EXPECT_EQ(shell->TakeNames(), Names{});
    Settle();

    EXPECT_EQ(shell->TakeNames(), (Names{"ChangeMoneyEvent", "ChangeGemsEvent", "UpdateSlotsLevelEvent",
                                         "UpdateBoxUnlockTimeEvent", "UpdateShopEvent", "AddMinerEvent",
                                         "UseBonusEvent"}));
    EXPECT_EQ(Player()->Money(), 900.0);
    EXPECT_EQ(Player()->Gems(), 12);
    EXPECT_EQ(shell->Resolve<PlayerSlotsRepository>()->Get(Token)->Level(), 2);
    EXPECT_EQ(shell->Resolve<PlayerBoxRepository>()->Get(Token)->SpawnTime(), box);
    const auto shop = shell->Resolve<PlayerShopRepository>()->Get(Token);
    // The player began with a count for level 2 only. The answer adds levels 1 and 3, and a count
    // of zero is stored as an entry too, which makes three.
    EXPECT_EQ(shop->BoughtCount().Count(), 3u);
    EXPECT_EQ(shop->GetBoughtCount(1), 0);
    EXPECT_EQ(shop->GetBoughtCount(3), 2);
    // Just one of the three counts differs from before: level 2 stays at 1, level 1 goes from
    // absent to 0, and level 3 goes from absent to 2. So only m3 is announced, with the price
    // after two purchases: 300 x 1.5 x 1.5 = 675.
    ASSERT_EQ(shopEvents.size(), 1u);
    EXPECT_EQ(shopEvents[0].MinerConfig(), "m3");
    EXPECT_DOUBLE_EQ(shopEvents[0].Price(), 300.0 * 1.5 * 1.5);
    // A slot holds the key of a miner, not the miner itself, so its kind has to be read through
    // MinerRepository with the key found here.
    const auto& slot6 = shell->Resolve<PlayerMinersRepository>()->Get(Token)->Miners()[6];
    ASSERT_TRUE(slot6.has_value());
    EXPECT_EQ(shell->Resolve<MinerRepository>()->Get(*slot6)->ConfigId(), "m3");
    // Only the boost of positive duration is held.
    const auto& held = shell->Resolve<PlayerBonusesRepository>()->Get(Token)->Bonuses();
    // Power tells the two granted boosts apart: the one left has 2 and lasts 30, while the one
    // with power 4 had a duration of 0. The single UseBonusEvent above matches this.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(shell->Resolve<BonusRepository>()->Get(held[0])->Power(), 2);
}

// Fixes the order inside the handling of an answer: callback first, values second. Code that runs
// in the callback still sees the state from before the answer and can compare or animate from it.
TEST_F(PlayerActionProxyTest, TheCallerHearsOfTheAnswerBeforeItsValuesAreFolded) {
    game->Set("spawnBox", Answer(640, 10, 1, LoadedBox,
                                 ", \"AddedMiners\": [{\"Config\": \"m1\", \"Slot\": 8, \"Source\": 0}]"));
    std::vector<double> moneyAtCallback;
    std::vector<Names> eventsAtCallback;
    // The callback takes a snapshot at the moment it runs. It reads shell->Names directly instead
    // of calling TakeNames, because emptying the record here would disturb the check of the events
    // that follow.
    proxy->SpawnBox([&](bool) {
        moneyAtCallback.push_back(Player()->Money());
        eventsAtCallback.push_back(shell->Names);
    });
    Settle();
    // Money is still 500 although the answer says 640. Comparing whole vectors also proves that
    // the callback ran exactly once, since a second call would add a second element.
    EXPECT_EQ(moneyAtCallback, std::vector<double>{500.0});
    EXPECT_EQ(eventsAtCallback, std::vector<Names>{Names{}});
    EXPECT_EQ(shell->TakeNames(), (Names{"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent", "AddMinerEvent"}));
    EXPECT_EQ(Player()->Money(), 640.0);
}

// The prize has to be announced while the old gem count still stands, so SpinWheelEvent comes
// ahead of ChangeGemsEvent. The second spin shows that a successful exchange alone is not enough
// to announce a prize.
TEST_F(PlayerActionProxyTest, ASpinAnnouncesItsPrizeBeforeItsValuesOnlyWhenTheAnswerHasABody) {
    std::vector<std::string> prizes;
    auto handle = shell->Resolve<Orvel::Core::State::Services::EventSubscriptionService>()
                      ->Subscribe<GameCore::Events::SpinWheelEvent>(
                          [&prizes](const GameCore::Events::SpinWheelEvent& event) { prizes.push_back(event.Id()); });

    game->Set("spinWheel", Answer(500, 15, 1, LoadedBox, ", \"SpinResult\": \"w_gems\""));
    proxy->SpinWheel(Currency::Gems);
    Settle();
    EXPECT_EQ(prizes, std::vector<std::string>{"w_gems"});
    EXPECT_EQ(shell->TakeNames(), (Names{"SpinWheelEvent", "ChangeGemsEvent", "UpdateBoxUnlockTimeEvent"}));
    // The currency travels as the enumerator's name, not as its number.
    EXPECT_EQ(Tools::TestBackend::FieldValue(backend->Requests().at(0).Form, "currency"), "Gems");

    // Success without a body: no prize and nothing folded.
    backend->Faults().Set("game/spinWheel", RestTestSupport::FaultOf("null"));
    proxy->SpinWheel(Currency::Ads);
    Settle();
    // The one prize is still that of the first spin. The popup list stays empty as well, because
    // an answer of null counts as an exchange that took place, not as a lost one.
    EXPECT_EQ(prizes.size(), 1u);
    EXPECT_EQ(shell->TakeNames(), Names{});
    EXPECT_TRUE(noInternet.empty());
}

// Covers three ways to lose an exchange: an error status, a body that cannot be read and a dropped
// connection. In each of them the caller waits until the reconnect action runs, is then told
// false, and no second request is made.
TEST_F(PlayerActionProxyTest, ALostExchangeAsksForReconnectWhichReleasesTheCallbackWithoutSendingAgain) {
    for (const char* fault : {"status:500", "malformed", "drop"}) {
        SCOPED_TRACE(fault);
        backend->ClearRequests();
        noInternet.clear();
        backend->Faults().Set("game/spawnBox", RestTestSupport::FaultOf(fault));
        backend->Faults().Set("game/spinWheel", RestTestSupport::FaultOf(fault));
        int boxCallbacks = 0;
        std::vector<std::string> prizes;
        auto handle = shell->Resolve<Orvel::Core::State::Services::EventSubscriptionService>()
                          ->Subscribe<GameCore::Events::SpinWheelEvent>(
                              [&prizes](const GameCore::Events::SpinWheelEvent& event) { prizes.push_back(event.Id()); });

        // The sum encodes which calls came: 1 for each false and 100 for each true. A result of 1
        // therefore means exactly one call with false; one call of each kind would give 101.
        proxy->SpawnBox([&boxCallbacks](bool answered) { boxCallbacks += answered ? 100 : 1; });
        // Settling between the two calls fixes the order of the popups, so noInternet[0] belongs
        // to the box and noInternet[1] to the spin.
        Settle();
        proxy->SpinWheel(Currency::Gems);
        Settle();
        // The callback is held back, neither called nor lost, for as long as the reconnect action
        // has not run.
        EXPECT_EQ(boxCallbacks, 0);
        ASSERT_EQ(noInternet.size(), 2u);
        EXPECT_EQ(shell->TakeNames(), Names{});

        noInternet[0].ReconnectAction()();
        noInternet[1].ReconnectAction()();
        Settle();
        EXPECT_EQ(boxCallbacks, 1);
        EXPECT_TRUE(prizes.empty());
        // Still the two original requests: reconnecting releases the waiting caller but does not
        // repeat the action, which the backend may already have carried out.
        EXPECT_EQ(Endpoints(), (std::vector<std::string>{"game/spawnBox", "game/spinWheel"}));
        EXPECT_EQ(Player()->Money(), 500.0);
        // The handler refers to this pass's prizes vector, which ends with the pass, so the
        // subscription is ended first.
        handle->Dispose();
    }
}

// The proxy compares the bonus id with case: "Wallet" has no local effect, while "wallet" is
// applied at once. Both ids are passed on to the backend exactly as given.
TEST_F(PlayerActionProxyTest, OnlyTheWalletBonusRunsLocallyAndEveryBonusIsSent) {
    game->Set("useBonus", Answer());
    proxy->UseBonus("Wallet");
    EXPECT_EQ(shell->TakeNames(), Names{});
    proxy->UseBonus("wallet");
    const auto local = shell->TakeNames();
    // Guards the call to back(), which must not be made on an empty vector. Only the last name is
    // compared, so events that the money bonus raises before it do not matter.
    ASSERT_FALSE(local.empty());
    EXPECT_EQ(local.back(), "UseBonusEvent");
    Settle();
    const auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Both are in flight at once, so they may arrive in either order.
    std::multiset<std::string> ids;
    for (const auto& request : requests) {
        EXPECT_EQ(request.Endpoint, "game/useBonus");
        ids.insert(Tools::TestBackend::FieldValue(request.Form, "id").value_or(""));
    }
    EXPECT_EQ(ids, (std::multiset<std::string>{"Wallet", "wallet"}));
}

// Each answer mixes a part that cannot be applied with parts that can. The bad part must cost one
// log line and nothing else: no exception, no token in the log, and the other values still arrive.
TEST_F(PlayerActionProxyTest, WhatTheGameCannotHoldIsSkippedWithOneLogLineAndTheRestIsFolded) {
    struct Case {
        const char* name;
        std::int32_t location;
        std::string extra;
        Names events;
        const char* logged;
    };
    // The cases share one player and build on each other, so their order counts. The first puts an
    // m1 miner on slot 9, which the later case about an occupied slot needs to find there.
    const Case cases[] = {
        // Level 42 has no miner kind: its count is not stored, and the grant after it arrives.
        {"a shop level without a miner", 1,
         ", \"MinerShop\": {\"42\": 3}, \"AddedMiners\": [{\"Config\": \"m1\", \"Slot\": 9, \"Source\": 0}]",
         {"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent", "AddMinerEvent"}, "shop count for level 42"},
        {"a location that is not configured", 42,
         ", \"AddedBoosts\": [{\"Type\": 1, \"Duration\": 30, \"Power\": 2}]",
         {"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent", "UseBonusEvent"}, "location 42"},
        // Location 1 is 4 x 5: slot 20 is past the usable field.
        {"a slot outside the usable field", 1,
         ", \"AddedMiners\": [{\"Config\": \"m1\", \"Slot\": 20, \"Source\": 0},"
         " {\"Config\": \"m1\", \"Slot\": 10, \"Source\": 0}]",
         {"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent", "AddMinerEvent"}, "miner m1 for slot 20"},
        {"a slot outside the slot list", 1, ", \"AddedMiners\": [{\"Config\": \"m1\", \"Slot\": 64, \"Source\": 0}]",
         {"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent"}, "slot 64"},
        {"an unknown miner kind", 1, ", \"AddedMiners\": [{\"Config\": \"m\\n99\", \"Slot\": 11, \"Source\": 0}]",
         {"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent"}, "miner m\\n99 for slot 11"},

        // The first case filled slot 9. A backend whose field has drifted from the client's (a
        // request that failed after its local effect) may grant into it: overwriting would lose
        // the miner there from the field while the screen still shows it.
        {"a slot the field already holds", 1,
         ", \"AddedMiners\": [{\"Config\": \"m2\", \"Slot\": 9, \"Source\": 0},"
         " {\"Config\": \"m1\", \"Slot\": 12, \"Source\": 0}]",
         {"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent", "AddMinerEvent"}, "miner m2 for slot 9"},
        // Code 99 names no kind of boost: the boost after it is still applied.
        {"a boost of no known kind", 1,
         ", \"AddedBoosts\": [{\"Type\": 99, \"Duration\": 30, \"Power\": 2},"
         " {\"Type\": 1, \"Duration\": 30, \"Power\": 2}]",
         {"ChangeMoneyEvent", "UpdateBoxUnlockTimeEvent", "UseBonusEvent"}, "boost of type 99"},
    };
    // Every case raises the money by one, from 501 up to 507, so each answer has a change to
    // announce. ChangeMoneyEvent then shows that folding went on in spite of the skipped part.
    double money = 500;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        game->Set("collectMission", Answer(++money, 10, test.location, LoadedBox, test.extra));
        // Created anew for each pass, so the skipped lines counted below belong to this case
        // alone.
        Platform::LogCapture log;
        EXPECT_NO_THROW(proxy->CollectMission("1"));
        Settle();
        EXPECT_EQ(shell->TakeNames(), test.events);
        EXPECT_EQ(Player()->Money(), money);
        // Location 42 and shop level 42 must leave no trace in the state, and this is checked
        // after every case, not just after the one that sent them.
        EXPECT_EQ(shell->Resolve<PlayerSlotsRepository>()->Get(Token)->Level(), 1);
        EXPECT_FALSE(shell->Resolve<PlayerShopRepository>()->Get(Token)->BoughtCount().Contains(42));
        std::vector<std::string> skipped;
        for (const auto& line : log.Lines()) {
            if (line.find("skipped") != std::string::npos) {
                skipped.push_back(line);
            }
        }
        ASSERT_EQ(skipped.size(), 1u);
        // For the unknown kind the JSON escape puts a real line break into the miner's id, while
        // the expected text has a backslash followed by n. The id must thus be escaped when
        // logged, or it would split the line in two.
        EXPECT_NE(skipped[0].find(test.logged), std::string::npos) << skipped[0];
        EXPECT_FALSE(log.Contains(Token));
    }
    // Looks at the field after all cases. Slot 9 keeps its first miner, m1, instead of the m2
    // granted later; slots 10 and 12 were filled by grants that followed a skipped one; slots 11
    // and 20 stayed empty.
    const auto& miners = shell->Resolve<PlayerMinersRepository>()->Get(Token)->Miners();
    ASSERT_TRUE(miners[9].has_value());
    EXPECT_EQ(shell->Resolve<MinerRepository>()->Get(*miners[9])->ConfigId(), "m1");
    EXPECT_TRUE(miners[10].has_value());
    EXPECT_TRUE(miners[12].has_value());
    EXPECT_FALSE(miners[11].has_value());
    EXPECT_FALSE(miners[20].has_value());
}

// Guards the size of the log: thousands of bad parts in one answer may write only one line per
// kind, which names the first of them and counts the others.
TEST_F(PlayerActionProxyTest, ManySkippedPartsOfOneAnswerWriteOneLinePerKindWithTheirCount) {
    // Every part below but one shop count, one miner and one boost is one the game cannot hold.
    std::string shop = "\"1\": 2";
    // Levels 1000 to 2999 make 2000 unknown counts: the line names level 1000 and adds 1999 more.
    for (int level = 1000; level < 3000; ++level) {
        shop += ", \"" + std::to_string(level) + "\": 1";
    }
    std::string miners = "{\"Config\": \"m1\", \"Slot\": 9, \"Source\": 0}";
    // Slots 64 to 563 lie outside the slot list, 500 grants in all: slot 64 is named and 499 more
    // are counted.
    for (int i = 0; i < 500; ++i) {
        miners += ", {\"Config\": \"m1\", \"Slot\": " + std::to_string(64 + i) + ", \"Source\": 0}";
    }
    std::string boosts = "{\"Type\": 1, \"Duration\": 30, \"Power\": 2}";
    // Types 100 to 399 give 300 unknown boosts: type 100 is named and 299 more are counted.
    for (int i = 0; i < 300; ++i) {
        boosts += ", {\"Type\": " + std::to_string(100 + i) + ", \"Duration\": 30, \"Power\": 2}";
    }
    game->Set("collectMission", Answer(777, 10, 42, LoadedBox,
                                       ", \"MinerShop\": {" + shop + "}, \"AddedMiners\": [" + miners +
                                           "], \"AddedBoosts\": [" + boosts + "]"));
    Platform::LogCapture log;
    proxy->CollectMission("1");
    Settle();
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines()) {
        if (line.find("skipped") != std::string::npos) {
            warnings.push_back(line);
        }
    }
    ASSERT_EQ(warnings.size(), 4u);
    const char* expected[] = {
        "location 42 is not configured and was skipped",
        "shop count for level 1000 names no miner and was skipped, with 1999 more of its kind in this answer",
        "miner m1 for slot 64 cannot be placed and was skipped, with 499 more of its kind in this answer",
        "boost of type 100 is of no known kind and was skipped, with 299 more of its kind in this answer",
    };
    // Compared by index, so the order of the lines is fixed too: location, shop, miners, boosts.
    // This is the order in which the parts of an answer are folded.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(warnings[i].find(expected[i]), std::string::npos) << warnings[i];
    }
    // What the game can hold is folded all the same.
    EXPECT_EQ(Player()->Money(), 777.0);
    EXPECT_EQ(shell->Resolve<PlayerShopRepository>()->Get(Token)->BoughtCount()[1], 2);
    EXPECT_TRUE(shell->Resolve<PlayerMinersRepository>()->Get(Token)->Miners()[9].has_value());
    EXPECT_EQ(shell->Resolve<PlayerBonusesRepository>()->Get(Token)->Bonuses().size(), 1u);
}

// A table of the proxy's operations that guards their routing: a wrong endpoint or a missing token
// shows up here even where no other test uses the operation.
TEST_F(PlayerActionProxyTest, EveryOperationReachesItsEndpointUnderTheSessionToken) {
    struct Case {
        std::function<void(PlayerActionProxy&)> operation;
        std::string endpoint;
        std::string action;
    };
    // Here action is the name the answer is scripted under, and endpoint is that name behind its
    // group, game or purchase. SpawnBox is given nullptr, so its answer must also be handled when
    // no caller waits for it.
    const std::vector<Case> cases = {
        {[](PlayerActionProxy& p) { p.SpawnBox(nullptr); }, "game/spawnBox", "spawnBox"},
        {[](PlayerActionProxy& p) { p.BuyMiner(2, Currency::Money); }, "game/buyMiner", "buyMiner"},
        {[](PlayerActionProxy& p) { p.Orvels(0, 1); }, "game/orvels", "orvels"},
        {[](PlayerActionProxy& p) { p.RemoveMiner(1); }, "game/removeMiner", "removeMiner"},
        {[](PlayerActionProxy& p) { p.SwapMiners(0, 5); }, "game/swapMiners", "swapMiners"},
        {[](PlayerActionProxy& p) { p.GetFreeGem(); }, "game/getFreeGem", "getFreeGem"},
        {[](PlayerActionProxy& p) { p.Relocate(); }, "game/relocate", "relocate"},
        {[](PlayerActionProxy& p) { p.SpeedUpBlueBox(); }, "game/speedUpBlueBox", "speedUpBlueBox"},
        {[](PlayerActionProxy& p) { p.UseBonus("chip"); }, "game/useBonus", "useBonus"},
        {[](PlayerActionProxy& p) { p.SpinWheel(Currency::Money); }, "game/spinWheel", "spinWheel"},
        {[](PlayerActionProxy& p) { p.GetOfflineIncome(true); }, "game/getOfflineIncome", "getOfflineIncome"},
        {[](PlayerActionProxy& p) { p.BuyUpgrade("u_gems"); }, "game/buyUpgrade", "buyUpgrade"},
        {[](PlayerActionProxy& p) { p.CollectMission("2"); }, "game/collectMission", "collectMission"},
        {[](PlayerActionProxy& p) { p.Purchase("pack", "store-token"); }, "purchase/purchase", "purchase"},
        {[](PlayerActionProxy& p) { p.Subscription("sub", "store-token"); }, "purchase/subscription", "subscription"},
    };
    // The operations run one after another on the same player, so an earlier one may leave a later
    // one nothing to do locally. That does not matter here, because only the request is checked.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.endpoint);
        game->Set(test.action, Answer());
        backend->ClearRequests();
        test.operation(*proxy);
        Settle();
        const auto requests = backend->Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Endpoint, test.endpoint);
        EXPECT_EQ(requests[0].Segments.at(1), Token);
    }
    EXPECT_TRUE(noInternet.empty());
}

TEST_F(PlayerActionProxyTest, AnAnswerArrivingAfterTheProxyIsGoneIsDropped) {
    // Money of 999 differs clearly from the starting 500, so an answer folded by mistake would
    // show in the final checks.
    game->Set("spawnBox", Answer(999));
    // A proxy of its own stands for the one of a scene container that is gone.
    auto own = std::make_unique<PlayerActionProxy>(
        shell->Session, shell->Resolve<GameCore::Preloader::RestAPI>(),
        shell->Resolve<Orvel::Core::PlayerActions::Services::PlayerActionService>(),
        shell->Resolve<Orvel::Core::Commands::Services::GameCommandService>(),
        shell->Resolve<Orvel::Core::Commands::Services::BoxService>(),
        shell->Resolve<Orvel::Core::State::Config::MinerConfig>(),
        shell->Resolve<Orvel::Core::State::Services::State::PlayerStateService>(),
        shell->Resolve<PlayerShopRepository>(),
        shell->Resolve<Orvel::Core::State::Services::State::PlayerSlotsStateService>(),
        shell->Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>(),
        shell->Resolve<Orvel::Core::State::Services::EventDispatcherService>(),
        shell->Resolve<Orvel::Core::State::Utils::MinerShopHelper>(), shell->Alerts,
        shell->Resolve<Orvel::Core::State::Config::LocationConfig>(),
        shell->Resolve<Orvel::Core::State::Services::Validation::PlayerMinersStateValidator>());
    int callbacks = 0;
    own->SpawnBox([&callbacks](bool) { ++callbacks; });
    // Destroys the proxy while its request is on the way. The shell and the fixture's own proxy
    // live on, so dropping the answer has to depend on the life of this one object.
    own.reset();
    Settle();
    // The request itself is not called back. It still reaches the backend, and only the handling
    // of its answer is left out.
    EXPECT_EQ(backend->Requests().size(), 1u);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Player()->Money(), 500.0);
    EXPECT_EQ(shell->TakeNames(), Names{});
}

// An account restore replaces the token while answers of the player before are on their way:
// folded under the new token they would name a player the state does not hold.
TEST_F(PlayerActionProxyTest, AnAnswerForASessionThatWasReplacedMeanwhileIsDroppedWithOneDebugLine) {
    // The delay lets a good answer arrive late, and the status makes the exchange fail. Both must
    // end the same way after the token has changed: a failure that belongs to the earlier session
    // must not open the reconnect popup either.
    for (const char* fault : {"delay:200", "status:500"}) {
        SCOPED_TRACE(fault);
        noInternet.clear();
        // The pass before left the restored token in the session, so the original one is put back
        // before the request is made.
        shell->Session->SetToken(Token);
        game->Set("spawnBox", Answer(999));
        backend->Faults().Set("game/spawnBox", RestTestSupport::FaultOf(fault));
        Platform::LogCapture capture;
        int callbacks = 0;
        proxy->SpawnBox([&callbacks](bool) { ++callbacks; });
        // Replaced after the request was made under the old token and before Settle lets its
        // answer be handled, which is the moment the test is about.
        shell->Session->SetToken(std::string("token-restored"));
        Settle();
        EXPECT_EQ(callbacks, 0);
        EXPECT_TRUE(noInternet.empty());
        EXPECT_EQ(Player()->Money(), 500.0);
        EXPECT_EQ(shell->TakeNames(), Names{});
        int dropped = 0;
        for (const auto& line : capture.Lines()) {
            // No line may be an error, even when the backend answered with status 500, since the
            // outcome no longer concerns the current player. Exactly one line must still tell that
            // the answer was dropped.
            EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
            dropped += line.find("replaced") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(dropped, 1);
        backend->Faults().ClearAll();
    }
}

} // namespace
