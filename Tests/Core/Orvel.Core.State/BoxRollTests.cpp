/*
 * Pins down how a spawned miner is chosen and which field slot it may land in. A box level and the
 * highest level achieved bound the candidates, a chance or an explicit choice decides between the
 * common and a random miner, and slots are picked from the empty part of the usable field. The
 * tests change the player's records and boosts through the fixture, then ask the services again,
 * so results must follow the current state.
 */
#include <set>

#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"

#include "Core/Common.Utils/GameException.h"
#include "Core/Common.Utils/ListExtensions.h"
#include "Core/Orvel.Core.State/Services/RandomMinerService.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"

namespace {

using namespace StateTests;
using Enums::MinerSource;

using BoxRollTest = StateTest;

// With the fixture's spawn level of 2, one level-up gives box level 3, and a boost of power 2
// gives 5. Candidates run from the box level to the highest level achieved, here 3 to 7.
TEST_F(BoxRollTest, TheBoxLevelAddsLevelUpAndBoxUpgradePowerToTheLocationsSpawnLevel) {
    auto miners = Resolve<Services::RandomMinerService>();
    Resolve<Repository::PlayerBoxRepository>()->Get(player)->SetLevelUp(1);
    Miners()->SetMaxLevelAchieved(7);
    EXPECT_EQ(miners->GetBoxLevel(player), 3);
    EXPECT_EQ(miners->GetAvailableMiners(player), (std::vector<std::string>{"m3", "m4", "m5", "m6", "m7"}));
    // A highest level of 2 lies below box level 3, yet the list keeps the box level's own miner
    // instead of becoming empty.
    Miners()->SetMaxLevelAchieved(2);
    EXPECT_EQ(miners->GetAvailableMiners(player), (std::vector<std::string>{"m3"}));
    Hold(Data::BoostType::BoxUpgrade, 2);
    EXPECT_EQ(miners->GetBoxLevel(player), 5);
    MinerSource source = MinerSource::None;
    EXPECT_EQ(Resolve<Services::SpawnBoxService>()->Roll(player, false, source), "m5");
    EXPECT_EQ(source, MinerSource::Common);
}

// The sum 2 + 20 = 22 is capped at 12. One candidate remains, so the common and the random choice
// must agree.
TEST_F(BoxRollTest, ABoxLevelAboveTheTopMinerLevelDeliversTheTopMiner) {
    auto miners = Resolve<Services::RandomMinerService>();
    Resolve<Repository::PlayerBoxRepository>()->Get(player)->SetLevelUp(20);
    EXPECT_EQ(miners->GetBoxLevel(player), 12);
    EXPECT_EQ(miners->GetAvailableMiners(player), (std::vector<std::string>{"m12"}));
    MinerSource source = MinerSource::None;
    auto spawn = Resolve<Services::SpawnBoxService>();
    EXPECT_EQ(spawn->Roll(player, false, source), "m12");
    EXPECT_EQ(spawn->Roll(player, true, source), "m12");
}

// Skip() serves as a count of draws taken: an explicit true or false leaves it alone, and a
// missing choice moves it by one.
TEST_F(BoxRollTest, OnlyARollWithoutAChoiceDrawsTheChanceFromTheInjectedExecutor) {
    auto spawn = Resolve<Services::SpawnBoxService>();
    MinerSource source = MinerSource::None;
    std::int32_t before = random->Skip();
    spawn->Roll(player, false, source);
    EXPECT_EQ(random->Skip(), before);
    spawn->Roll(player, true, source);
    EXPECT_EQ(source, MinerSource::Random);
    EXPECT_EQ(random->Skip(), before);
    spawn->Roll(player, std::nullopt, source);
    EXPECT_EQ(random->Skip(), before + 1);
}

TEST_F(BoxRollTest, TheChanceDecidesBetweenTheCommonAndARandomMiner) {
    auto spawn = Resolve<Services::SpawnBoxService>();
    Miners()->SetMaxLevelAchieved(6);
    // The same seed replays the chance draws, so each roll's source is known beforehand.
    Common::Utils::RandomExecutor replay(7);
    std::set<MinerSource> sources;
    for (int i = 0; i < 200; ++i) {
        // Replay and service stay in step because a roll without a choice takes exactly one chance
        // draw. An extra draw would shift the later expectations.
        bool expectRandom = replay.RollChance(10);
        MinerSource source = MinerSource::None;
        std::string miner = spawn->Roll(player, std::nullopt, source);
        EXPECT_EQ(source, expectRandom ? MinerSource::Random : MinerSource::Common);
        // A random roll can also yield m2, so the miner is checked only for common rolls.
        if (!expectRandom) {
            EXPECT_EQ(miner, "m2");
        }
        sources.insert(source);
    }
    // Without both outcomes among the 200 rolls, one branch would have gone untested.
    EXPECT_EQ(sources.size(), 2u);
}

TEST_F(BoxRollTest, SpawnBoxTakesTheRecordFromThePool) {
    auto spawn = Resolve<Services::SpawnBoxService>();
    MinerSource source = MinerSource::None;
    auto miner = spawn->SpawnBox(player, false, source);
    EXPECT_EQ(miner->ConfigId(), "m2");
    EXPECT_TRUE(Resolve<Repository::MinerRepository>()->Has(miner->Id()));
    EXPECT_EQ(spawn->SpawnBox("m9")->ConfigId(), "m9");
}

TEST_F(BoxRollTest, RandomSlotIsAnEmptyUsableSlotOrNothing) {
    auto slots = Resolve<Services::RandomSlotService>();
    Miners()->SetSize(4);
    Place(1, 1);
    Place(3, 1);
    std::set<std::int32_t> picked;
    for (int i = 0; i < 100; ++i) {
        // Dereferencing is valid because slots 0 and 2 stay empty throughout the loop.
        picked.insert(*slots->GetRandomSlot(player));
    }
    EXPECT_EQ(picked, (std::set<std::int32_t>{0, 2}));
    Place(0, 1);
    Place(2, 1);
    EXPECT_FALSE(slots->HasEmptySlot(player));
    std::int32_t before = Common::Utils::ListExtensions::SharedRandom().Skip();
    EXPECT_FALSE(slots->GetRandomSlot(player).has_value());
    // A full field must return nothing without using up a shared draw.
    EXPECT_EQ(Common::Utils::ListExtensions::SharedRandom().Skip(), before);

    Hold(Data::BoostType::Slots, 1); // opens the location's width (4) more
    EXPECT_TRUE(slots->HasEmptySlot(player));
    EXPECT_EQ(slots->GetSlots(player).size(), 8u);
    std::int32_t slot = *slots->GetRandomSlot(player);
    EXPECT_GE(slot, 4);
    EXPECT_LT(slot, 8);
}

// The boost adds the width of 4: 62 + 4 = 66 is capped at 64, and -30 + 4 = -26 is raised to 0.
TEST_F(BoxRollTest, UsableSlotsNeverExceedTheList) {
    auto slots = Resolve<Services::RandomSlotService>();
    Miners()->SetSize(62);
    Hold(Data::BoostType::Slots, 1);
    EXPECT_EQ(slots->UsableSlotCount(player), 64);
    EXPECT_EQ(slots->GetSlots(player).size(), 64u);
    Miners()->SetSize(-30);
    EXPECT_EQ(slots->UsableSlotCount(player), 0);
    EXPECT_FALSE(slots->HasEmptySlot(player));
}

} // namespace
