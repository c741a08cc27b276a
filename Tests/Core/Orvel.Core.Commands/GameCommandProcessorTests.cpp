/*
 * Runs single game commands against a complete core with a rules configuration and one player,
 * then checks the state they leave and the events they raise. A test sets up slots, money or
 * bonuses directly, sends a command through the command service, and calls TakeNames for the
 * events raised since its last call. Taken then gives the data of those same events, so it has to
 * be read after TakeNames. The order of events is part of what is checked.
 */
#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.Commands/GameCommands/BuyMinerGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/OrvelsGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::Commands::GameCommands;
using Orvel::Core::Commands::Services::GameCommandService;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Data::Currency;
using Orvel::Core::State::Enums::MinerSource;
using Names = std::vector<std::string>;

class GameCommandTest : public ::testing::Test {
protected:
    // The player member is declared after core but is already initialised when the constructor
    // body runs, so it can be used here.
    GameCommandTest() : core(Tests::Support::RulesConfig()) { core.CreatePlayer(player); }

    void Process(const Orvel::Core::Commands::Base::GameCommand& command) {
        core.Resolve<GameCommandService>()->Process(command);
    }

    Tests::Support::CoreHarness core;
    const std::string player = "player-token";
};

TEST_F(GameCommandTest, AMergePutsTheNextLevelOnTheSecondSlotAndRaisesItsEventsInOrder) {
    const std::string first = core.Place(player, 5, 3);
    const std::string second = core.Place(player, 9, 3);

    // The first slot is emptied and the second receives the result: two level-3 miners in 5 and 9
    // leave nothing in 5 and a level-4 miner in 9.
    Process(OrvelsGameCommand(player, 5, 9));

    EXPECT_EQ(core.LevelAt(player, 5), 0);
    EXPECT_EQ(core.LevelAt(player, 9), 4);
    EXPECT_EQ(core.MinersRecord(player)->MaxLevelAchieved(), 4);
    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "OrvelsEvent"}));
    // The level event comes before the merge event, so a listener learns of the new highest level
    // first.
    EXPECT_EQ(core.Taken()[0].Members["Level"], 4);
    const auto& merge = core.Taken()[1].Members;
    EXPECT_EQ(merge["Slot"], 9);
    EXPECT_EQ(merge["MaxLevelIncreased"], true);
    EXPECT_EQ(merge["Merged"], (std::vector<std::string>{first, second}));
    EXPECT_EQ(merge["NewMiner"], *core.MinersRecord(player)->Miners()[9]);

    // The consumed ids go back to their kind's pool, last returned first out.
    auto pool = core.Resolve<Orvel::Core::State::Services::MinerPoolService>();
    // The second id was returned last and so is handed out first. Taking both also shows that
    // neither was lost.
    EXPECT_EQ(pool->TakeMiner(3)->Id(), second);
    EXPECT_EQ(pool->TakeMiner(3)->Id(), first);
}

TEST_F(GameCommandTest, AMergeBelowTheHighestLevelRaisesNoLevelEventAndCountsItsCreateMission) {
    // With 6 already reached, the level-2 result is no record, so the flag in the merge event must
    // be false and no level event may come.
    core.MinersRecord(player)->SetMaxLevelAchieved(6);
    core.Place(player, 0, 1);
    core.Place(player, 1, 1);

    Process(OrvelsGameCommand(player, 0, 1));

    // Mission "1" counts level-2 miners created; "3" has the same level and type but comes second.
    EXPECT_EQ(core.TakeNames(), (Names{"OrvelsEvent", "AddStatsEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["MaxLevelIncreased"], false);
    EXPECT_EQ(core.Taken()[1].Members["Id"], "1");
    EXPECT_EQ(core.Taken()[1].Members["Value"], 1);
}

TEST_F(GameCommandTest, AMergeWithAnEmptySlotFailsBeforeAnyChange) {
    core.Place(player, 2, 3);

    // Tries the empty slot in both positions, as each of the two has to be checked before the
    // filled one is touched.
    for (auto [slot1, slot2] : {std::pair{2, 3}, std::pair{3, 2}}) {
        try {
            Process(OrvelsGameCommand(player, slot1, slot2));
            ADD_FAILURE() << "no failure";
        } catch (const Common::Utils::GameException& e) {
            EXPECT_STREQ(e.what(), "Can't merge empty miner");
        }
    }
    EXPECT_EQ(core.LevelAt(player, 2), 3);
    // No events may be left behind either, since the failure must come before the first change.
    EXPECT_TRUE(core.TakeNames().empty());
}

TEST_F(GameCommandTest, ARemovalEmptiesTheSlotAndFreesTheId) {
    const std::string id = core.Place(player, 4, 2);

    Process(RemoveMinerGameCommand(player, 4));

    EXPECT_EQ(core.LevelAt(player, 4), 0);
    EXPECT_EQ(core.TakeNames(), (Names{"RemoveMinerEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Miner"], id);
    EXPECT_EQ(core.Taken()[0].Members["Slot"], 4);
    // The pool hands out the freed id to the next request for that level, so an id does not
    // identify one miner for good.
    EXPECT_EQ(core.Resolve<Orvel::Core::State::Services::MinerPoolService>()->TakeMiner(2)->Id(), id);
}

TEST_F(GameCommandTest, ARemovalOfAnEmptySlotDoesNothing) {
    Process(RemoveMinerGameCommand(player, 4));
    // An empty slot is passed over without an exception, unlike a merge, which throws.
    EXPECT_TRUE(core.TakeNames().empty());
}

TEST_F(GameCommandTest, APurchasePlacesAShopMinerCountsItAndPaysInItsCurrency) {
    core.PlayerRecord(player)->SetMoney(1000.0);
    core.PlayerRecord(player)->SetGems(50);

    Process(BuyMinerGameCommand(player, 2, Currency::Money));
    // The placement is announced first, then the mission count, the payment and the new price.
    // With 1000 to start, a price of 200 leaves 800, and the next miner of this kind costs 200 *
    // 1.5 = 300.
    EXPECT_EQ(core.TakeNames(),
              (Names{"AddMinerEvent", "AddStatsEvent", "ChangeMoneyEvent", "UpdateShopEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Source"], static_cast<int>(MinerSource::Shop));
    EXPECT_EQ(core.Taken()[2].Members["Money"], 800.0);
    EXPECT_EQ(core.Taken()[3].Members["Price"], 200.0 * 1.5);
    // A purchase does not raise the highest level reached.
    EXPECT_EQ(core.MinersRecord(player)->MaxLevelAchieved(), 1);

    Process(BuyMinerGameCommand(player, 3, Currency::Gems));
    // Paying with gems takes 30 of the 50 and sends no shop update: only the money purchase above
    // raises a price.
    EXPECT_EQ(core.TakeNames(), (Names{"AddMinerEvent", "ChangeGemsEvent"}));
    EXPECT_EQ(core.Taken()[1].Members["Gems"], 20);

    Process(BuyMinerGameCommand(player, 3, Currency::Ads));
    // An advertisement purchase costs nothing, so both balances keep their values from before.
    EXPECT_EQ(core.TakeNames(), (Names{"AddMinerEvent"}));
    EXPECT_EQ(core.PlayerRecord(player)->Money(), 800.0);
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 20);
}

TEST_F(GameCommandTest, APurchaseOrABoxWithoutAnEmptySlotDoesNothing) {
    // Fills the whole field of this configuration, which has 20 slots at the start.
    for (int slot = 0; slot < 20; ++slot) {
        core.Place(player, slot, 1);
    }
    // Enough money is given so that the missing slot is the only thing that can stop the purchase.
    core.PlayerRecord(player)->SetMoney(1000.0);

    Process(BuyMinerGameCommand(player, 1, Currency::Money));
    Process(SpawnBoxGameCommand(player, std::nullopt, std::nullopt));

    EXPECT_EQ(core.PlayerRecord(player)->Money(), 1000.0);
    EXPECT_TRUE(core.TakeNames().empty());
}

TEST_F(GameCommandTest, ABoxMinerIsCountedBeforeItIsPlacedAndReportsTheGivenSource) {
    // Without a given source the miner is reported as Common.
    Process(SpawnBoxGameCommand(player, false, std::nullopt));
    EXPECT_EQ(core.TakeNames(), (Names{"AddMinerEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Source"], static_cast<int>(MinerSource::Common));
    // The slot is read from the event because the test does not choose where the box puts its
    // miner.
    const int slot = core.Taken()[0].Members["Slot"];
    EXPECT_EQ(core.LevelAt(player, slot), 1);
    // No mission counts a created level-1 miner.

    core.MinersRecord(player)->SetMaxLevelAchieved(2);
    Process(SpawnBoxGameCommand(player, true, MinerSource::RandomOpened));
    const auto names = core.TakeNames();
    ASSERT_FALSE(names.empty());
    // Other events may come first, but the placement has to be the last one.
    EXPECT_EQ(names.back(), "AddMinerEvent");
    EXPECT_EQ(core.Taken().back().Members["Source"], static_cast<int>(MinerSource::RandomOpened));
}

TEST_F(GameCommandTest, ABoxMinerAboveTheHighestLevelRaisesItBeforeTheCountAndThePlacement) {
    // An instant upgrade of power 1 lifts box miners from level 1 to 2, above the player's highest
    // level of 1.
    core.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>()->Apply(player, BoostType::BoxUpgradeInstant, 0, 1);
    // Discards the events of the bonus itself, so the next check sees only those of the box.
    core.TakeNames();

    Process(SpawnBoxGameCommand(player, false, std::nullopt));

    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "AddStatsEvent", "AddMinerEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Level"], 2);
    EXPECT_EQ(core.Taken()[2].Members["Source"], static_cast<int>(MinerSource::Common));
}

TEST_F(GameCommandTest, IncomePaysTheElapsedTimeAndTheRewindAndMovesTheClockToNow) {
    core.Place(player, 0, 1); // 1.5 per second
    // Income is counted from this moment, so it has to be set before the clock moves; the 10
    // seconds below are then all that has elapsed.
    core.PlayerRecord(player)->SetLastUpdate(*core.Now);
    core.Advance(10);

    Process(CalculateGameCommand(player, 60));

    // 10 seconds elapsed and 60 of rewind make 70, and at 1.5 per second that is 105.
    EXPECT_DOUBLE_EQ(core.PlayerRecord(player)->Money(), 1.5 * 70);
    // Moving the last update to now is what keeps the same seconds from being paid twice.
    EXPECT_EQ(core.PlayerRecord(player)->LastUpdate(), *core.Now);
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent"}));

    // Twice in one tick: nothing more to pay, and the balance is announced again.
    Process(CalculateGameCommand(player));
    // No time has passed since the last credit, so the balance stays at 105, but each call still
    // sends its event.
    Process(CalculateGameCommand(player));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent", "ChangeMoneyEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Money"], 105.0);
    EXPECT_EQ(core.Taken()[1].Members["Money"], 105.0);
}

TEST_F(GameCommandTest, ABonusEndsOnlyOnceItsEndTimeHasPassed) {
    auto bonuses = core.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>();
    // Two bonuses of one type with different ends show that each is timed on its own, and the
    // Slots bonus shares the first end.
    bonuses->Apply(player, BoostType::PowerUp, 10, 1);
    bonuses->Apply(player, BoostType::PowerUp, 20, 1);
    bonuses->Apply(player, BoostType::Slots, 10, 1);
    core.TakeNames();

    core.Advance(10);
    Process(CheckBonusesGameCommand(player));
    EXPECT_TRUE(core.TakeNames().empty()) << "a bonus whose end time equals now stays";

    *core.Now += 1;
    Process(CheckBonusesGameCommand(player));
    EXPECT_EQ(core.TakeNames(), (Names{"EndBonusEvent", "EndBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["BoostType"], static_cast<int>(BoostType::PowerUp));
    EXPECT_EQ(core.Taken()[1].Members["BoostType"], static_cast<int>(BoostType::Slots));
    // A bonus is held in two places, the player's list and the repository of records, and both
    // must drop it together.
    EXPECT_EQ(core.Resolve<Orvel::Core::State::Repository::PlayerBonusesRepository>()->Get(player)->Bonuses().size(), 1u);
    const auto records = core.Resolve<Orvel::Core::State::Repository::BonusRepository>();
    EXPECT_EQ(records->Count(), 1) << "an ended bonus's record goes with it";

    // The clock now stands one tick past 20 seconds, so the last power-up ends too and both stores
    // become empty.
    core.Advance(10);
    Process(CheckBonusesGameCommand(player));
    EXPECT_EQ(core.TakeNames(), (Names{"EndBonusEvent"}));
    EXPECT_TRUE(core.Resolve<Orvel::Core::State::Repository::PlayerBonusesRepository>()->Get(player)->Bonuses().empty());
    EXPECT_EQ(records->Count(), 0);
}

} // namespace
