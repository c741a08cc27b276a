/*
 * Checks the field, box and balance connectors inside a game built by ConnectorHarness, whose
 * clock moves only as the tests need it. A test changes records, applies bonuses or dispatches
 * events, then compares the screen records raised, the values published and the requests that
 * reached the backend. Subscriptions come before InitGame, because the start-up records are raised
 * during that call. The box connector does its work on Tick, so its tests set the spawn time,
 * tick, and wait for the answer before moving on.
 */
#include "ConnectorHarness.h"

#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ConnectorTests;
using namespace GameCore::Connectors;
using namespace GameCore::Data;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Enums::MinerSource;

namespace {

// The field connector with everything it raises recorded.
class MinerFieldConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        field = game.Resolve<MinerFieldConnector>();
        // Subscribing here, before any test calls InitGame, is what lets the geometry and the
        // miner listing of the start-up be recorded.
        handles.push_back(field->ResizeEvent().Subscribe([this](const RelocateData& data) { resized.push_back(data); }));
        handles.push_back(field->AddMinerEvent().Subscribe([this](const AddMinerData& data) { added.push_back(data); }));
        handles.push_back(field->OrvelsEvent().Subscribe([this](const OrvelsData& data) { merged.push_back(data); }));
        handles.push_back(field->SwapMinersEvent().Subscribe([this](const SwapMinersData& data) { swapped.push_back(data); }));
        handles.push_back(
            field->RemoveMinerEvent().Subscribe([this](const RemoveMinerData& data) { removed.push_back(data); }));
    }

    void Bonus(BoostType type) {
        // The 60 is the bonus length in seconds; the test that moves the clock by 61 relies on it.
        game.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>()->Apply(ConnectorHarness::Token, type, 60, 1);
    }

    ConnectorHarness game;
    std::shared_ptr<MinerFieldConnector> field;
    std::vector<Common::Utils::DisposablePtr> handles;
    std::vector<RelocateData> resized;
    std::vector<AddMinerData> added;
    std::vector<OrvelsData> merged;
    std::vector<SwapMinersData> swapped;
    std::vector<RemoveMinerData> removed;
};

} // namespace

TEST_F(MinerFieldConnectorTest, StartUpRaisesTheGeometryThenListsTheFieldsMinersWithoutASource) {
    const std::string low = game.Place(0, 1);
    const std::string top = game.Place(7, 5);
    game.Place(20, 2); // beyond the 4 x 5 field
    game.InitGame();
    // The numbers are columns, rows, powered slots and the location's top level. A field of 4 x 5
    // has slots 0 to 19, so the miner in slot 20 is left out of the listing below.
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(4, 5, 6, 5)});
    // The last flag is true for the level 5 miner, which is at the top level of this location, and
    // false for the level 1 miner.
    EXPECT_EQ(added, (std::vector<AddMinerData>{AddMinerData(low, "m1", 1, MinerSource::None, 0, false),
                                               AddMinerData(top, "m5", 5, MinerSource::None, 7, true)}));
}

TEST_F(MinerFieldConnectorTest, TheExtraRowOfASlotsBonusWidensTheGeometryAndTheStartUpListing) {
    Bonus(BoostType::Slots);
    // With the extra row the field has 4 x 6 = 24 slots, 0 to 23. The next miner, in slot 24, is
    // the first one outside and must not be listed.
    const std::string extra = game.Place(23, 2); // the last slot of the extra row
    game.Place(24, 2);
    // A bonus that starts can raise a resize of its own. Emptying the list leaves only what
    // InitGame raises.
    resized.clear();
    game.InitGame();
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(4, 6, 6, 5)});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].Id(), extra);
    EXPECT_EQ(added[0].Slot(), 23);
}

TEST_F(MinerFieldConnectorTest, PoweredSlotsFollowThePowerAllAndSlotsBonuses) {
    struct Case {
        std::vector<BoostType> bonuses;
        RelocateData expected;
    };
    // PowerAll powers the whole field: 4 x 5 = 20 slots, or 4 x 6 = 24 together with the extra
    // row. Slots alone adds the row but leaves the powered count at 6.
    const std::vector<Case> cases = {
        {{}, RelocateData(4, 5, 6, 5)},
        {{BoostType::PowerAll}, RelocateData(4, 5, 20, 5)},
        {{BoostType::Slots}, RelocateData(4, 6, 6, 5)},
        {{BoostType::PowerAll, BoostType::Slots}, RelocateData(4, 6, 24, 5)},
    };
    for (const auto& test : cases) {
        // A new game for each case, so that bonuses do not add up from one case to the next.
        ConnectorHarness other;
        auto connector = other.Resolve<MinerFieldConnector>();
        for (BoostType type : test.bonuses) {
            other.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>()->Apply(ConnectorHarness::Token, type, 60, 1);
        }
        std::optional<RelocateData> seen;
        // Subscribed after the bonuses are applied, so the value seen can only come from InitGame.
        auto handle = connector->ResizeEvent().Subscribe([&](const RelocateData& data) { seen = data; });
        other.InitGame();
        EXPECT_EQ(seen, test.expected) << test.bonuses.size();
    }
}

TEST_F(MinerFieldConnectorTest, ASlotsOrPowerAllBonusThatStartsOrEndsResizesOnceAndOtherKindsDoNot) {
    game.InitGame();
    resized.clear();
    Bonus(BoostType::Slots);
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(4, 6, 6, 5)});
    Bonus(BoostType::PowerAll);
    Bonus(BoostType::PowerUp);
    Bonus(BoostType::Money);
    // One resize from Slots and one from PowerAll; PowerUp and Money add none.
    EXPECT_EQ(resized.size(), 2u);
    resized.clear();
    // One second past the 60 of the bonuses, so all of them have run out when the command below
    // checks them.
    game.Advance(61);
    game.Resolve<Orvel::Core::Commands::Services::GameCommandService>()->Process(
        Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand(ConnectorHarness::Token));
    // Two field bonuses end (the power-up's end raises nothing); the last geometry is the plain one.
    ASSERT_EQ(resized.size(), 2u);
    // The geometry between the two ends depends on which bonus ends first, so only the last one is
    // compared.
    EXPECT_EQ(resized.back(), RelocateData(4, 5, 6, 5));
}

TEST_F(MinerFieldConnectorTest, DropMergesOntoTheSameKindAndSwapsOtherwiseSendingEachToTheBackend) {
    // Slots 0 and 1 hold level 1 miners and slot 2 a level 2 miner, which gives one partner to
    // merge with and one to swap with.
    const std::string a = game.Place(0, 1);
    game.Place(1, 1);
    game.Place(2, 2);
    game.InitGame();
    // Each request is answered before the next is made: requests in flight together may reach
    // the backend in any order.
    EXPECT_FALSE(field->Drop(a, 0)); // where it started: nothing is sent
    EXPECT_TRUE(field->Drop(a, 2));  // another kind: swap
    game.WaitForRequests(1);
    EXPECT_TRUE(field->Drop(a, 3)); // empty: swap (the local swap moved `a` to slot 2)
    game.WaitForRequests(2);
    // The miner still in slot 1 is read from the record by its slot. After the two swaps `a`
    // stands in slot 3, so both are level 1 and they merge.
    EXPECT_TRUE(field->Drop(*game.MinersRecord()->Miners()[1], 3)); // the same kind: merge
    game.WaitForRequests(3);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"game/swapMiners", "game/swapMiners", "game/orvels"}));
    const auto requests = game.Backend->Requests();
    // slot1 is where the miner stood before the local swap and slot2 where it was dropped. Reading
    // the slot after the swap would send 2 and 2 here.
    EXPECT_EQ(requests[0].Form, (Tools::TestBackend::FormFields{{"slot1", "0"}, {"slot2", "2"}}));
    EXPECT_EQ(requests[1].Form, (Tools::TestBackend::FormFields{{"slot1", "2"}, {"slot2", "3"}}));
    EXPECT_EQ(requests[2].Form, (Tools::TestBackend::FormFields{{"slot1", "1"}, {"slot2", "3"}}));
    // The local actions came back as screen records.
    EXPECT_EQ(swapped, (std::vector<SwapMinersData>{SwapMinersData(0, 2), SwapMinersData(2, 3)}));
    ASSERT_EQ(merged.size(), 1u);
    // Two level 1 miners become one of level 2, and it stands in the slot that was dropped onto.
    EXPECT_EQ(merged[0].Level(), 2);
    EXPECT_EQ(merged[0].Slot(), 3);
}

TEST_F(MinerFieldConnectorTest, AMergeAtTheLocationsTopLevelIsStillSentAndRaisesNothingLocally) {
    const std::string a = game.Place(0, 5);
    game.Place(1, 5);
    game.InitGame();
    // True means that the drop was sent to the backend, not that a merge was shown: level 5 is the
    // top level here, so no local merge follows.
    EXPECT_TRUE(field->Drop(a, 1));
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/orvels"});
    EXPECT_TRUE(merged.empty());
}

TEST_F(MinerFieldConnectorTest, DropsOfMinersOrOntoSlotsOffTheFieldSendNothing) {
    const std::string a = game.Place(0, 1);
    game.InitGame();
    EXPECT_FALSE(field->Drop("not-on-the-field", 1));
    // One slot below the range and one beyond it; both are refused although the miner itself is on
    // the field.
    EXPECT_FALSE(field->Drop(a, -1));
    EXPECT_FALSE(field->Drop(a, 64));
    field->Remove("not-on-the-field");
    // The only valid call comes last, so a request wrongly sent by an earlier call has had its
    // chance to appear in the list checked below.
    field->Remove(a);
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/removeMiner"});
    // Remove takes a miner's id, but the backend is told the slot it stands in.
    EXPECT_EQ(game.Backend->Requests()[0].Form, (Tools::TestBackend::FormFields{{"slot", "0"}}));
    EXPECT_EQ(removed, std::vector<RemoveMinerData>{RemoveMinerData(a)});
}

TEST_F(MinerFieldConnectorTest, AMinerPlacedLaterCarriesItsEventsSourceAndSlot) {
    game.InitGame();
    const std::string id = game.Place(4, 5);
    // Placing the miner only changes the record; it is this event that raises the screen record,
    // so exactly one is expected. The source is the event's, where the start-up listing gives
    // None.
    game.Dispatch(Orvel::Core::State::Events::AddMinerEvent(ConnectorHarness::Token, id, MinerSource::Shop, 4));
    EXPECT_EQ(added, std::vector<AddMinerData>{AddMinerData(id, "m5", 5, MinerSource::Shop, 4, true)});
}

TEST_F(MinerFieldConnectorTest, ARelocationRaisesTheNewLocationsGeometry) {
    game.InitGame();
    resized.clear();
    // The record is moved to level 2 before the event goes out, so that whatever is looked up by
    // the player's location already finds the new one.
    game.Resolve<Orvel::Core::State::Repository::PlayerSlotsRepository>()->Get(ConnectorHarness::Token)->SetLevel(2);
    game.Dispatch(Orvel::Core::State::Events::RelocateEvent(ConnectorHarness::Token, 5, 5, 8));
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(5, 5, 8, 8)});
}

namespace {

class PlayerBoxConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = game.Resolve<PlayerBoxConnector>();
        // Keeps the reconnect action of each popup without running it, so a test decides when the
        // button is pressed.
        noInternet = game.Alerts->NoInternetPopupEvent().Subscribe(
            [this](const NoInternetData& data) { reconnects.push_back(data.ReconnectAction()); });
    }

    // The box opens `seconds` from now.
    void BoxIn(double seconds) {
        // Spawn times are in clock ticks. The seconds are a double, so 7.5 works, and a negative
        // value puts the time in the past, which makes the box overdue.
        game.Resolve<Orvel::Core::State::Repository::PlayerBoxRepository>()->Get(ConnectorHarness::Token)->SetSpawnTime(
            *game.Now + static_cast<std::int64_t>(seconds * ConnectorHarness::TicksPerSecond));
    }

    // Lets the answers of the requests sent so far arrive and fold.
    static void Settle(ConnectorHarness& harness) { harness.WaitForRequests(harness.Backend->Requests().size()); }
    void Settle() { Settle(game); }

    ConnectorHarness game;
    std::shared_ptr<PlayerBoxConnector> box;
    Common::Utils::DisposablePtr noInternet;
    std::vector<std::function<void()>> reconnects;
};

} // namespace

TEST_F(PlayerBoxConnectorTest, ProgressIsOneMinusTheRemainingShareOfTheDelayAndNotClamped) {
    game.Session->SetWorking(true);
    // With a delay of 30 seconds, 7.5 left gives 1 - 7.5 / 30 = 0.75. A spawn time 45 seconds away
    // gives 1 - 45 / 30 = -0.5, below zero and published as it is.
    struct Case {
        double secondsLeft;
        float progress;
    };
    // The location's box delay is 30 seconds.
    for (const Case& test : {Case{7.5, 0.75f}, Case{30, 0.0f}, Case{45, -0.5f}}) {
        BoxIn(test.secondsLeft);
        game.Tick();
        EXPECT_FLOAT_EQ(box->BoxProgress().Value(), test.progress) << test.secondsLeft;
    }
    // None of the three boxes was due yet, so ticking while in play sent nothing.
    EXPECT_TRUE(game.Backend->Requests().empty());
}

TEST_F(PlayerBoxConnectorTest, TheSecondsLeftRoundUpAndReadZeroOnceTheTimeHasComeOrWhilePaused) {
    game.Session->SetWorking(true);
    struct Case {
        double secondsLeft;
        int shown;
    };
    // Any started second counts as a whole one: 0.01 shows 1. The last case shows the upper limit,
    // a day of 86400 seconds.
    for (const Case& test : {Case{7.5, 8}, Case{30, 30}, Case{0.01, 1}, Case{1e9, 24 * 60 * 60}}) {
        BoxIn(test.secondsLeft);
        game.Tick();
        EXPECT_EQ(box->BoxSecondsLeft().Value(), test.shown) << test.secondsLeft;
    }
    // The tick below finds the box due while in play and asks for it, so an answer has to be
    // ready.
    game.Game->Set("spawnBox", "null");
    BoxIn(-1);
    game.Tick();
    EXPECT_EQ(box->BoxSecondsLeft().Value(), 0);
    // Twelve seconds are left, which would show as 12 in play; the zero below comes from the pause
    // alone.
    BoxIn(12);
    game.Session->SetWorking(false);
    game.Tick();
    EXPECT_EQ(box->BoxSecondsLeft().Value(), 0);
}

TEST_F(PlayerBoxConnectorTest, WhilePausedTheBoxReadsFullAndAsksForNothing) {
    EXPECT_EQ(box->BoxProgress().Value(), 0.0f);
    BoxIn(-10);
    game.Tick();
    // Ten seconds overdue would be 1 + 10 / 30, about 1.33, in play. While paused the value is
    // exactly 1.
    EXPECT_EQ(box->BoxProgress().Value(), 1.0f);
    game.Session->SetWorking(true);
    BoxIn(15);
    game.Tick();
    EXPECT_FLOAT_EQ(box->BoxProgress().Value(), 0.5f);
}

TEST_F(PlayerBoxConnectorTest, AFullBoxSendsOneRequestUntilItsAnswerClearsTheMark) {
    // An answer without a body brings no new box time, so the box stays due after it.
    game.Game->Set("spawnBox", "null");
    game.Session->SetWorking(true);
    BoxIn(-1);
    game.Tick();
    game.Tick(); // in flight: nothing more
    EXPECT_GT(box->BoxProgress().Value(), 1.0f);
    game.WaitForRequests(1);
    // After an answer without a box the connector holds back for this long. Without the advance,
    // the next tick would not send the second request.
    game.Advance(PlayerBoxConnector::RetryDelaySeconds);
    game.Tick(); // answered: the mark is clear and the box is still due
    game.WaitForRequests(2);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"game/spawnBox", "game/spawnBox"}));
}

TEST_F(PlayerBoxConnectorTest, AFullFieldAsksForNoBoxUntilASlotIsFree) {
    game.Game->Set("spawnBox", "null");
    game.Session->SetWorking(true);
    BoxIn(-1);
    auto miners = game.MinersRecord();
    // Fills every slot the record has, so that no free one is left anywhere.
    for (std::int32_t slot = 0; slot < miners->Size(); ++slot) {
        game.Place(slot, 1);
    }
    // A minute of ticks with the box due, so a request that was only held back for a few seconds
    // would still show up.
    for (int second = 0; second < 60; ++second) {
        game.Tick();
        game.Advance(1);
    }
    Settle();
    EXPECT_TRUE(game.Backend->Requests().empty());
    EXPECT_GT(box->BoxProgress().Value(), 1.0f); // still shown as full

    // One free slot is enough, and the very next tick asks: the minute on the full field has built
    // up no waiting time.
    miners->Miners()[3] = std::nullopt;
    game.Tick();
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/spawnBox"});
}

TEST_F(PlayerBoxConnectorTest, AfterARefusedBoxTheNextRequestWaitsLongerEachTimeUntilABoxLands) {
    struct Case {
        const char* name;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"refused", R"({"Success": false, "Money": 0, "Gems": 0, "Location": 1, "BoxUnlockTime": 0})"},
        {"no body", "null"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each answer gets its own game, since the waiting time grows with every refusal and would
        // carry over.
        ConnectorHarness own;
        auto ownBox = own.Resolve<PlayerBoxConnector>();
        own.Game->Set("spawnBox", test.answer);
        own.Session->SetWorking(true);
        own.Resolve<Orvel::Core::State::Repository::PlayerBoxRepository>()->Get(ConnectorHarness::Token)->SetSpawnTime(
            *own.Now);
        // Two minutes of play at a tick a second, each answer in before the next tick.
        std::vector<int> sentAt;
        for (int second = 0; second < 120; ++second) {
            const std::size_t before = own.Backend->Requests().size();
            own.Tick();
            Settle(own);
            // Settle has let the tick's request arrive, so a higher count means that this second's
            // tick sent one.
            if (own.Backend->Requests().size() > before) {
                sentAt.push_back(second);
            }
            own.Advance(1);
        }
        // The gaps are 5, 10, 20 and 40 seconds, doubling after each refusal. A gap of 80 would
        // put the next request at second 155, past the loop's 120.
        EXPECT_EQ(sentAt, (std::vector<int>{0, 5, 15, 35, 75}));

        // A box that lands ends the waiting: once due again, it is asked for at once.
        own.Advance(60);
        // The landed box sets its next time ten seconds ahead, which the advance by 10 below
        // reaches exactly.
        own.Game->Set("spawnBox", R"({"Success": true, "Money": 0, "Gems": 0, "Location": 1, "BoxUnlockTime": )" +
                                      std::to_string(*own.Now + 10 * ConnectorHarness::TicksPerSecond) + "}");
        own.Tick();
        Settle(own);
        own.Tick(); // the box time is in the future now
        own.Advance(10);
        own.Game->Set("spawnBox", test.answer);
        const std::size_t before = own.Backend->Requests().size();
        own.Tick();
        Settle(own);
        // The request goes out on the first tick at which the box is due, so the long gap from the
        // earlier refusals no longer holds.
        EXPECT_EQ(own.Backend->Requests().size(), before + 1);
    }
}

TEST_F(PlayerBoxConnectorTest, AfterALostConnectionRequestsPauseUntilReconnectIsPressed) {
    game.Session->SetWorking(true);
    BoxIn(0);
    game.Tick();
    game.WaitForRequests(1);
    // Has to stop the test when no popup came, because reconnects[0] is called further down.
    ASSERT_EQ(reconnects.size(), 1u);
    // The box is still due on both ticks, yet no request follows: the pause has no time limit that
    // a tick could run into here.
    game.Tick();
    game.Tick();
    EXPECT_EQ(game.Backend->Requests().size(), 1u);
    // Stands for pressing the popup's button. The next tick asks again without any advance of the
    // clock.
    reconnects[0]();
    game.Tick();
    game.WaitForRequests(2);
}

TEST_F(PlayerBoxConnectorTest, TappingTheBoxSpeedsItUp) {
    // Sent straight from the call: no tick is needed and the game need not be in play.
    box->SpeedUp();
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/speedUpBlueBox"});
}

TEST(PlayerConnectorTest, StartUpCarriesTheLoadedBalancesEvenAtZeroThenEveryChange) {
    ConnectorHarness game;
    auto player = game.Resolve<PlayerConnector>();
    std::vector<double> money;
    std::vector<std::int32_t> gems;
    auto a = player->MoneyUpdateEvent().Subscribe([&](const double& value) { money.push_back(value); });
    auto b = player->GemsUpdateEvent().Subscribe([&](const std::int32_t& value) { gems.push_back(value); });
    // Set before InitGame so that the start-up event carries a loaded value other than zero. Money
    // is left at 0 to show that a zero balance is raised as well.
    game.PlayerRecord()->SetGems(12);
    game.InitGame();
    game.Dispatch(Orvel::Core::State::Events::ChangeMoneyEvent(ConnectorHarness::Token, 250.5));
    game.Dispatch(Orvel::Core::State::Events::ChangeGemsEvent(ConnectorHarness::Token, 3));
    EXPECT_EQ(money, (std::vector<double>{0.0, 250.5}));
    // The events carry new balances, not differences: after 12 gems a value of 3 arrives as 3, not
    // as 15.
    EXPECT_EQ(gems, (std::vector<std::int32_t>{12, 3}));
}
