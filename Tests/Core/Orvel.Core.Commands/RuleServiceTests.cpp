/*
 * Checks the rule services for income, slots, box timer, free gems, relocation and missions, each
 * called directly and not through a command. They all work on the same harness state, so a test
 * sets money, levels, miners or bonuses there and then reads back the result or the raised events.
 * TakeNames has to be called before Taken(), since it collects the events raised since the last
 * call. The last fixture repeats the setup with a powered slot count larger than the slot list.
 */
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/Services/BoxService.h"
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Commands/Services/FreeGemService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.Commands/Services/RelocateService.h"
#include "Core/Orvel.Core.Commands/Services/SlotsService.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::Commands::Services;
using Orvel::Core::State::Config::MissionType;
using Orvel::Core::State::Data::BoostType;
using Tests::Support::CoreHarness;
using Names = std::vector<std::string>;

constexpr std::int64_t Second = CoreHarness::TicksPerSecond;

class RuleServiceTest : public ::testing::Test {
protected:
    // The config is a parameter so that a derived fixture can run the same setup under other
    // rules.
    explicit RuleServiceTest(std::shared_ptr<Orvel::Core::State::Config::GameConfig> config = Tests::Support::RulesConfig())
        : core(std::move(config)) {
        core.CreatePlayer(player);
    }

    // Gives the player a bonus and discards the events of doing so, so that the next TakeNames
    // returns only what the test itself causes.
    void Hold(BoostType type, std::int32_t power, std::int32_t duration = 60) {
        core.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>()->Apply(player, type, duration, power);
        core.TakeNames();
    }

    CoreHarness core;
    const std::string player = "player-token";
};

TEST_F(RuleServiceTest, IncomeSumsPoweredMinersTimesTheSummedPowerUpPlusOne) {
    auto income = core.Resolve<IncomeService>();
    core.Place(player, 0, 1); // 1.5 per second
    core.Place(player, 3, 2); // 2.0 per second
    const std::int64_t from = *core.Now;

    // Both miners together earn 3.5 per second, so 10 s give 35. Swapping the two times gives the
    // same amount with a minus sign; it is not cut off at zero.
    EXPECT_DOUBLE_EQ(income->CalculateIncome(player, from, from + 10 * Second), 35.0);
    EXPECT_DOUBLE_EQ(income->CalculateIncome(player, from + 10 * Second, from), -35.0);

    Hold(BoostType::PowerUp, 1);
    Hold(BoostType::PowerUp, 2);
    // The factor is 1 + 1 + 2 = 4, and 35 * 4 = 140.
    EXPECT_DOUBLE_EQ(income->CalculateIncome(player, from, from + 10 * Second), 140.0);
}

TEST_F(RuleServiceTest, OnlyTheFirstPoweredSlotsEarnUnlessPowerAllIsHeld) {
    auto income = core.Resolve<IncomeService>();
    auto slots = core.Resolve<SlotsService>();
    core.Place(player, 6, 3); // the first location powers slots 0 to 5
    const std::int64_t from = *core.Now;

    // Slot 6 is the first one past the powered range, so its miner earns nothing at all.
    EXPECT_EQ(income->CalculateIncome(player, from, from + Second), 0.0);
    EXPECT_TRUE(slots->IsPowered(player, 5));
    EXPECT_FALSE(slots->IsPowered(player, 6));

    Hold(BoostType::PowerAll, 1);
    EXPECT_DOUBLE_EQ(income->CalculateIncome(player, from, from + Second), 3.0);
    // PowerAll reaches to the end of the 64 slots, so 63 is the last index that counts as powered
    // and 64 is already outside.
    EXPECT_TRUE(slots->IsPowered(player, 63));
    EXPECT_FALSE(slots->IsPowered(player, 64));
    EXPECT_EQ(slots->GetMinerLevel(player, 6), 3);
    EXPECT_EQ(slots->GetMinerLevel(player, 7), 0);
}

TEST_F(RuleServiceTest, OfflineIncomeIsCutToTheLastOfflineTimeLimitSeconds) {
    auto income = core.Resolve<IncomeService>();
    core.Place(player, 0, 3); // 3.0 per second
    const std::int64_t now = *core.Now;

    // 7,200 seconds are exactly 72,000,000,000 ticks: the window is not converted in single precision.
    EXPECT_DOUBLE_EQ(income->CalculateIncomeLimited(player, now - 36'000 * Second, now), 3.0 * 7200);
    EXPECT_DOUBLE_EQ(income->CalculateIncomeLimited(player, now - 100 * Second, now), 3.0 * 100);
}

TEST_F(RuleServiceTest, SetupRaisesLevelFieldAndBoxEventsAndIgnoresBoxFilling) {
    Hold(BoostType::BoxFilling, 10);
    auto create = core.Resolve<CreatePlayerService>();

    create->SetupPlayer(player, 2);

    EXPECT_EQ(core.TakeNames(), (Names{"UpdateSlotsLevelEvent", "RelocateEvent", "UpdateBoxUnlockTimeEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Level"], 2);
    // A field of 25 slots with 8 of them powered belongs to the second location, the one a
    // relocation from the first also leads to.
    EXPECT_EQ(core.Taken()[1].Members["Total"], 25);
    EXPECT_EQ(core.Taken()[1].Members["Powered"], 8);
    EXPECT_EQ(core.Taken()[2].Members["UnlockTime"], *core.Now + 20 * Second);
    EXPECT_EQ(core.MinersRecord(player)->Size(), 25);
    EXPECT_FALSE(core.Resolve<FreeGemService>()->CanGetFreeGem(player));
}

TEST_F(RuleServiceTest, TheBoxTimerRestartsShortenedByBoxFilling) {
    auto box = core.Resolve<BoxService>();
    box->UpdateBoxTime(player);
    EXPECT_EQ(core.TakeNames(), (Names{"UpdateBoxUnlockTimeEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["UnlockTime"], *core.Now + 30 * Second);

    Hold(BoostType::BoxFilling, 10);
    box->UpdateBoxTime(player);
    // Called only to bring the new event into Taken(); its names were already checked above.
    core.TakeNames();
    EXPECT_EQ(core.Taken()[0].Members["UnlockTime"], *core.Now + 20 * Second);

    // The two held bonuses add up to 10 + 40 = 50 s off a delay of 30 s, so the unlock time lies
    // 20 s before now. It is not raised to the current time.
    Hold(BoostType::BoxFilling, 40); // more than the delay: the box is due at once
    box->UpdateBoxTime(player);
    core.TakeNames();
    EXPECT_EQ(core.Taken()[0].Members["UnlockTime"], *core.Now - 20 * Second);
}

TEST_F(RuleServiceTest, FreeGemsFollowTheirCooldown) {
    auto gems = core.Resolve<FreeGemService>();
    EXPECT_FALSE(gems->CanGetFreeGem(player));
    EXPECT_FLOAT_EQ(gems->GetGemProgress(player), 0.0f);

    core.Advance(1800);
    // Half of the progress after 1,800 s means a cooldown of 3,600 s.
    EXPECT_FLOAT_EQ(gems->GetGemProgress(player), 0.5f);
    core.Advance(1800);
    EXPECT_TRUE(gems->CanGetFreeGem(player));
    core.Advance(1800);
    // After 5,400 s the progress is 5,400 / 3,600 = 1.5. It is not capped at 1, so whoever
    // displays it must expect larger values.
    EXPECT_FLOAT_EQ(gems->GetGemProgress(player), 1.5f);

    // Taking the gems starts the cooldown anew, and the 1,800 s waited beyond it are not credited
    // to the next one.
    gems->GetFreeGem(player);
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeGemsEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Gems"], 5);
    EXPECT_FALSE(gems->CanGetFreeGem(player));
    EXPECT_FLOAT_EQ(gems->GetGemProgress(player), 0.0f);
}

TEST_F(RuleServiceTest, RelocationNeedsTheLevelAndTheMoneyAndMovesToTheNextLocation) {
    auto relocate = core.Resolve<RelocateService>();
    // The two refusals each miss one condition by the smallest step: first 999 of 1,000 money with
    // level 4 reached, then the full money with only level 3.
    core.PlayerRecord(player)->SetMoney(999.0);
    core.MinersRecord(player)->SetMaxLevelAchieved(4);
    EXPECT_FALSE(relocate->CanRelocate(player));

    core.PlayerRecord(player)->SetMoney(1000.0);
    core.MinersRecord(player)->SetMaxLevelAchieved(3);
    EXPECT_FALSE(relocate->CanRelocate(player));

    core.MinersRecord(player)->SetMaxLevelAchieved(4);
    // Slot 19 is the last one of the first field, so it shows whether the change of size disturbs
    // miners at the edge.
    core.Place(player, 19, 2);
    ASSERT_TRUE(relocate->CanRelocate(player));
    relocate->Relocate(player);

    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent", "UpdateSlotsLevelEvent", "RelocateEvent"}));
    // The price of 1,000 is taken from the balance, which leaves exactly 0.
    EXPECT_EQ(core.Taken()[0].Members["Money"], 0.0);
    EXPECT_EQ(core.Taken()[1].Members["Level"], 2);
    EXPECT_EQ(core.Taken()[2].Members["Width"], 5);
    EXPECT_EQ(core.Taken()[2].Members["Powered"], 8);
    EXPECT_EQ(core.MinersRecord(player)->Size(), 25);
    EXPECT_EQ(core.LevelAt(player, 19), 2) << "miners keep their slots";

    // The last location has nowhere further to go.
    core.PlayerRecord(player)->SetMoney(1e12);
    // Money and level are far above what the first move needed, so that the missing next location
    // is what decides.
    core.MinersRecord(player)->SetMaxLevelAchieved(9);
    EXPECT_FALSE(relocate->CanRelocate(player));
}

TEST_F(RuleServiceTest, MissionsCountTheFirstMatchingMissionByLevelAndType) {
    auto stats = core.Resolve<StatsService>();

    stats->IncrementMission(player, 2, MissionType::Create);
    stats->IncrementMission(player, 2, MissionType::Create);
    stats->IncrementMission(player, 2, MissionType::PlugIn); // no such mission
    stats->IncrementMission(player, "7");

    // Four calls give three events, because the lookup by level and type that finds no mission
    // does nothing and does not fail. The call with an id skips that lookup.
    EXPECT_EQ(core.TakeNames(), (Names{"AddStatsEvent", "AddStatsEvent", "AddStatsEvent"}));
    EXPECT_EQ(core.Taken()[1].Members["Id"], "1");
    EXPECT_EQ(core.Taken()[1].Members["Value"], 2);
    EXPECT_EQ(core.Taken()[2].Members["Id"], "7");
    EXPECT_EQ(core.Taken()[2].Members["Value"], 1);
}

// A backend may send more powered slots than the field has: income stops at the 64th slot
// instead of failing every frame.
class OversizedLocationTest : public RuleServiceTest {
protected:
    // This has to be static because the constructor calls it for the base class argument, before
    // the fixture exists. The summary is changed before ConfigHelper converts it, so the large
    // count passes through the normal conversion.
    static std::shared_ptr<Orvel::Core::State::Config::GameConfig> Oversized() {
        auto summary = Tests::Support::RulesSummary();
        summary.Locations->At(1).PoweredCellCount = 100;
        return Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary);
    }
    OversizedLocationTest() : RuleServiceTest(Oversized()) {}
};

TEST_F(OversizedLocationTest, IncomeWalksNoFurtherThanTheSlotList) {
    // Slot 63 is the last in the list. Its full 3.0 per second shows that the walk includes it and
    // then stops, although the config speaks of 100 powered slots.
    core.Place(player, 63, 3);
    const std::int64_t from = *core.Now;

    EXPECT_DOUBLE_EQ(core.Resolve<IncomeService>()->CalculateIncome(player, from, from + Second), 3.0);
    EXPECT_TRUE(core.Resolve<SlotsService>()->IsPowered(player, 63));
}

} // namespace
