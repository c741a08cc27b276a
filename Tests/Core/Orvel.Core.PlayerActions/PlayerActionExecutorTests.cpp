/*
 * Sends player actions through PlayerActionService on a harness with a fixed set of rules, then
 * checks the answer, the player's records and the names of the raised events. Process returns
 * false for an action the rules refuse, whereas an unknown id or player throws a GameException.
 * Tests set up state directly on the records, act, and then take the event names, which leaves the
 * list empty for the next step. Prices, timers and mission counts come from the rules
 * configuration, so the numbers here depend on it.
 */
#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyMinerPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyUpgradePlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/CollectMissionPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::PlayerActions::Actions;
using Orvel::Core::PlayerActions::Services::PlayerActionService;
using Orvel::Core::State::Data::Currency;
using Tests::Support::CoreHarness;
using Names = std::vector<std::string>;

class PlayerActionTest : public ::testing::Test {
protected:
    // Member initializers run before this body, so player already holds its text here although it
    // is declared after core.
    PlayerActionTest() : core(Tests::Support::RulesConfig()) { core.CreatePlayer(player); }

    // True means that the action passed its test and took effect; false means that it was refused.
    bool Process(const Orvel::Core::PlayerActions::Base::PlayerAction& action) {
        return core.Resolve<PlayerActionService>()->Process(action);
    }

    // Reads the stored time afresh on each call, in ticks, so a test can compare it before and
    // after an action.
    std::int64_t BoxTime() {
        return core.Resolve<Orvel::Core::State::Repository::PlayerBoxRepository>()->Get(player)->SpawnTime();
    }

    CoreHarness core;
    const std::string player = "player-token";
};

TEST_F(PlayerActionTest, RefusedMergesSwapsAndRemovalsChangeNothing) {
    core.Place(player, 0, 1);
    core.Place(player, 1, 2);
    core.Place(player, 2, 5); // the first location merges below level 5
    core.Place(player, 3, 5);
    core.PlayerRecord(player)->SetMoney(10.0);

    // In order: a merge of a slot with itself, of levels 1 and 2, of two miners at the level
    // limit, and onto an empty slot; then swaps of a slot with itself, with slot 20 just past the
    // last slot 19, and with a negative slot; last, a removal from an empty slot.
    const bool results[] = {
        Process(OrvelsPlayerAction(player, 0, 0)),  Process(OrvelsPlayerAction(player, 0, 1)),
        Process(OrvelsPlayerAction(player, 2, 3)),  Process(OrvelsPlayerAction(player, 0, 4)),
        Process(SwapMinersPlayerAction(player, 0, 0)), Process(SwapMinersPlayerAction(player, 0, 20)),
        Process(SwapMinersPlayerAction(player, -1, 0)), Process(RemoveMinerPlayerAction(player, 4)),
    };
    for (bool result : results) {
        EXPECT_FALSE(result);
    }
    EXPECT_EQ(core.LevelAt(player, 0), 1);
    EXPECT_EQ(core.LevelAt(player, 1), 2);
    EXPECT_EQ(core.PlayerRecord(player)->Money(), 10.0);
    // A refusal must raise no event either, or listeners would hear of a change that did not
    // happen.
    EXPECT_TRUE(core.TakeNames().empty());
}

TEST_F(PlayerActionTest, AMergeAndARemovalRunTheirCommands) {
    core.Place(player, 0, 1);
    core.Place(player, 7, 1);

    // The merged miner ends up in the second slot, 7, which is why the removal below finds
    // something there. Reaching level 2 for the first time adds the event for the new maximum.
    EXPECT_TRUE(Process(OrvelsPlayerAction(player, 0, 7)));
    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "OrvelsEvent", "AddStatsEvent"}));
    EXPECT_TRUE(Process(RemoveMinerPlayerAction(player, 7)));
    EXPECT_EQ(core.TakeNames(), (Names{"RemoveMinerEvent"}));
    // An empty slot reads as level 0.
    EXPECT_EQ(core.LevelAt(player, 7), 0);
}

TEST_F(PlayerActionTest, ASwapCountsEveryMinerLeftOnAPoweredSlot) {
    core.Place(player, 0, 1);
    core.Place(player, 1, 1);
    core.Place(player, 10, 2);

    // Two powered, occupied slots: two plug-ins of level 1 (mission "2").
    EXPECT_TRUE(Process(SwapMinersPlayerAction(player, 0, 1)));
    EXPECT_EQ(core.TakeNames(), (Names{"SwapMinersEvent", "AddStatsEvent", "AddStatsEvent"}));
    // The events stand in the same order as their names, so index 0 is the swap and index 2 the
    // second statistics event, whose value has reached 2.
    EXPECT_EQ(core.Taken()[0].Members["Slot1"], 0);
    EXPECT_EQ(core.Taken()[2].Members["Value"], 2);

    // Onto an empty unpowered slot: the moved miner counts nothing.
    EXPECT_TRUE(Process(SwapMinersPlayerAction(player, 0, 12)));
    EXPECT_EQ(core.TakeNames(), (Names{"SwapMinersEvent"}));
    EXPECT_EQ(core.LevelAt(player, 12), 1);
    EXPECT_EQ(core.LevelAt(player, 0), 0);

    // A level-2 miner moved onto a powered slot counts a plug-in no mission wants.
    EXPECT_TRUE(Process(SwapMinersPlayerAction(player, 10, 5)));
    EXPECT_EQ(core.TakeNames(), (Names{"SwapMinersEvent"}));
}

TEST_F(PlayerActionTest, PurchasesAreTestedInTheirCurrency) {
    core.PlayerRecord(player)->SetMoney(100.0);
    core.PlayerRecord(player)->SetGems(10);

    // The first miner costs all of the 100 money, so the second purchase fails. The one for gems
    // then uses up the 10 gems, and the one for an advertisement takes neither balance.
    EXPECT_TRUE(Process(BuyMinerPlayerAction(player, 1, Currency::Money)));
    EXPECT_FALSE(Process(BuyMinerPlayerAction(player, 1, Currency::Money))) << "the next price is 150";
    EXPECT_TRUE(Process(BuyMinerPlayerAction(player, 1, Currency::Gems)));
    EXPECT_TRUE(Process(BuyMinerPlayerAction(player, 1, Currency::Ads)));
    EXPECT_FALSE(Process(BuyMinerPlayerAction(player, 2, Currency::Ads))) << "needs level 2 reached exactly";
    // A currency code without a meaning is refused like a price that is too high; it does not
    // throw.
    EXPECT_FALSE(Process(BuyMinerPlayerAction(player, 1, static_cast<Currency>(7))));
    EXPECT_EQ(core.PlayerRecord(player)->Money(), 0.0);
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 0);
}

TEST_F(PlayerActionTest, TheBoxOpensOnlyWhenDueAndWhenASlotIsFree) {
    // The new player's box is not due yet. Later it is due but all 20 slots are full, so each of
    // the two conditions is seen to refuse on its own.
    EXPECT_FALSE(Process(SpawnBoxPlayerAction(player)));

    core.Advance(30);
    for (int slot = 0; slot < 20; ++slot) {
        core.Place(player, slot, 1);
    }
    const std::int64_t due = BoxTime();
    EXPECT_FALSE(Process(SpawnBoxPlayerAction(player)));
    EXPECT_EQ(BoxTime(), due) << "a refused box keeps its timer";

    // Emptying the slot on the record bypasses the removal action, so no removal event gets into
    // the names checked below.
    core.Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(player)->Miners()[4].reset();
    EXPECT_TRUE(Process(SpawnBoxPlayerAction(player)));
    EXPECT_EQ(core.TakeNames(), (Names{"UpdateBoxUnlockTimeEvent", "AddMinerEvent"}));
    EXPECT_EQ(core.Taken()[1].Members["Slot"], 4);
    // The next wait of 30 seconds counts from the current time, not from the moment the old box
    // became due.
    EXPECT_EQ(BoxTime(), *core.Now + 30 * CoreHarness::TicksPerSecond);
}

TEST_F(PlayerActionTest, ATapTakesOneSecondOffTheBoxWithoutALowerBound) {
    const std::int64_t before = BoxTime();
    // The box test shows that Advance(30) is enough to make a new box due, so 40 taps push its
    // time into the past. Every tap still succeeds and takes its full second.
    for (int tap = 0; tap < 40; ++tap) {
        EXPECT_TRUE(Process(SpeedUpBlueBoxPlayerAction(player)));
    }
    EXPECT_EQ(BoxTime(), before - 40 * CoreHarness::TicksPerSecond);
    const auto names = core.TakeNames();
    EXPECT_EQ(names.size(), 40u);
    // The last event must carry the time that is now stored, so listeners and the record agree.
    EXPECT_EQ(core.Taken().back().Members["UnlockTime"], BoxTime());
}

TEST_F(PlayerActionTest, FreeGemsAndRelocationGoThroughTheirRules) {
    EXPECT_FALSE(Process(GetFreeGemPlayerAction(player)));
    core.Advance(3600);
    EXPECT_TRUE(Process(GetFreeGemPlayerAction(player)));
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 5);

    EXPECT_FALSE(Process(RelocatePlayerAction(player)));
    core.PlayerRecord(player)->SetMoney(1000.0);
    core.MinersRecord(player)->SetMaxLevelAchieved(4);
    // Throws away the names raised by the steps above, so that the next check sees the relocation
    // alone.
    core.TakeNames();
    EXPECT_TRUE(Process(RelocatePlayerAction(player)));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent", "UpdateSlotsLevelEvent", "RelocateEvent"}));
}

TEST_F(PlayerActionTest, UpgradesArePaidInGemsOrByAnAdvertisementButNeverWithMoney) {
    core.PlayerRecord(player)->SetMoney(1e6);
    // One gem short of the price of 30, so the refusal tests the exact limit.
    core.PlayerRecord(player)->SetGems(29);

    // Refused although the player holds a million, so the reason is the currency and not the
    // balance.
    EXPECT_FALSE(Process(BuyUpgradePlayerAction(player, "u_money")));
    EXPECT_FALSE(Process(BuyUpgradePlayerAction(player, "u_gems")));
    EXPECT_TRUE(core.TakeNames().empty());

    core.PlayerRecord(player)->SetGems(30);
    EXPECT_TRUE(Process(BuyUpgradePlayerAction(player, "u_gems")));
    EXPECT_EQ(core.TakeNames(), (Names{"UseBonusEvent"})) << "the gem payment raises no event";
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 0);

    EXPECT_TRUE(Process(BuyUpgradePlayerAction(player, "u_ads")));
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 0);
    EXPECT_EQ(core.PlayerRecord(player)->Money(), 1e6);

    // The message is checked as well as the type, so the exception is caught by hand; the explicit
    // failure reports the case where nothing is thrown.
    try {
        Process(BuyUpgradePlayerAction(player, "nothing"));
        ADD_FAILURE() << "no failure";
    } catch (const Common::Utils::GameException& e) {
        EXPECT_STREQ(e.what(), "Element with id nothing was not found in repository");
    }
}

TEST_F(PlayerActionTest, AMissionIsCollectedOnceWhenItsCountIsReached) {
    EXPECT_FALSE(Process(CollectMissionPlayerAction(player, "1"))) << "never counted";

    core.Place(player, 0, 1);
    core.Place(player, 1, 1);
    core.Place(player, 2, 1);
    core.Place(player, 3, 1);
    // Mission "1" counts merges and wants two. The four level 1 miners allow exactly two such
    // merges, with a refused collection tried after the first.
    ASSERT_TRUE(Process(OrvelsPlayerAction(player, 0, 1)));
    EXPECT_FALSE(Process(CollectMissionPlayerAction(player, "1"))) << "one of two";
    ASSERT_TRUE(Process(OrvelsPlayerAction(player, 2, 3)));

    EXPECT_TRUE(Process(CollectMissionPlayerAction(player, "1")));
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 7) << "the reward goes to the gems whatever its currency";
    EXPECT_FALSE(Process(CollectMissionPlayerAction(player, "1")));
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 7);
    // An id missing from the table throws, while a mission that is unfinished or already collected
    // only returns false.
    EXPECT_THROW(Process(CollectMissionPlayerAction(player, "404")), Common::Utils::GameException);
}

TEST_F(PlayerActionTest, ABonusOfTheTableIsAlwaysUsed) {
    EXPECT_TRUE(Process(UseBonusPlayerAction(player, "b_gems")));
    // The gem change is raised before the event for the bonus itself, and the comparison fixes
    // that order.
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeGemsEvent", "UseBonusEvent"}));
    EXPECT_THROW(Process(UseBonusPlayerAction(player, "b_unknown")), Common::Utils::GameException);
}

TEST_F(PlayerActionTest, AnUnknownPlayerFailsWithTheRepositoryMessage) {
    try {
        Process(OrvelsPlayerAction("stranger", 0, 1));
        ADD_FAILURE() << "no failure";
    } catch (const Common::Utils::GameException& e) {
        EXPECT_STREQ(e.what(), "Element with id stranger was not found in repository");
    }
}

} // namespace
