/*
 * Checks the helpers that derive bonus powers, miner prices and relocation progress from player
 * state and configuration. Most tests resolve a helper from the fixture's container, change the
 * repositories the helper reads, and compare its next answer, often after several changes in a
 * row. The last test wires its own repositories and configuration, because it needs locations that
 * the shared one does not have. Floating-point results are compared exactly, so the precision of
 * each calculation is part of what is pinned.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"

#include "Core/Orvel.Core.State/Services/State/PlayerBonusesStateService.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"

namespace {

using namespace StateTests;

using StateHelpersTest = StateTest;

TEST_F(StateHelpersTest, HeldBonusesCountWhateverTheirEndAndStackByAddition) {
    auto helper = Resolve<Utils::BonusHelper>();
    EXPECT_FALSE(helper->IsBonusActive(player, Data::BoostType::PowerUp));
    EXPECT_EQ(helper->GetBonusPower(player, Data::BoostType::PowerUp), 0);
    Hold(Data::BoostType::PowerUp, 1);
    // Ended 100 units before the fixture's fixed clock, yet still counted: the helper goes by what
    // is in the held list, not by the end time.
    Hold(Data::BoostType::Slots, 4, Now - 100);
    Hold(Data::BoostType::PowerUp, 2);
    EXPECT_TRUE(helper->IsBonusActive(player, Data::BoostType::Slots));
    EXPECT_EQ(helper->GetBonusPower(player, Data::BoostType::PowerUp), 3);
    EXPECT_FALSE(helper->IsBonusActive(player, Data::BoostType::PowerAll));
}

// The answers are kept between changes: each change to the held list or to a held record must
// show in the next answer.
TEST_F(StateHelpersTest, BonusAnswersFollowEveryChangeToTheHeldListAndRecords) {
    auto helper = Resolve<Utils::BonusHelper>();
    // A reference to the stored list itself, so the clear at the end changes the player's state
    // without passing through any service.
    auto& held = Resolve<Repository::PlayerBonusesRepository>()->Get(player)->Bonuses();
    const std::string first = Hold(Data::BoostType::PowerUp, 1, Now + 50);
    EXPECT_EQ(helper->GetBonusPower(player, Data::BoostType::PowerUp), 1);
    EXPECT_EQ(helper->GetEarliestEnd(player), Now + 50);

    // The powers add up to 1 + 2 = 3, while the end becomes the smaller of Now + 50 and Now + 20.
    const std::string second = Hold(Data::BoostType::PowerUp, 2, Now + 20);
    EXPECT_EQ(helper->GetBonusPower(player, Data::BoostType::PowerUp), 3);
    EXPECT_EQ(helper->GetEarliestEnd(player), Now + 20);

    // Changes only the record and leaves the list as it was, so an answer kept on the strength of
    // the list alone would still be 3 instead of 5 + 2 = 7.
    Resolve<Repository::BonusRepository>()->Get(first)->SetPower(5);
    EXPECT_EQ(helper->GetBonusPower(player, Data::BoostType::PowerUp), 7);

    Resolve<Services::State::PlayerBonusesStateService>()->RemoveBonus(player, second);
    EXPECT_EQ(helper->GetBonusPower(player, Data::BoostType::PowerUp), 5);
    EXPECT_EQ(helper->GetEarliestEnd(player), Now + 50);

    held.clear();
    EXPECT_FALSE(helper->IsBonusActive(player, Data::BoostType::PowerUp));
    // With nothing held, the earliest end is the largest 64-bit value, so no real time can come
    // after it.
    EXPECT_EQ(helper->GetEarliestEnd(player), std::numeric_limits<std::int64_t>::max());
}

// The sum is checked as it runs in held order: one that leaves the 32-bit range on the way throws,
// even when a later power would bring it back; other kinds still answer.
TEST_F(StateHelpersTest, APowerSumThatLeavesThe32BitRangeOnTheWayThrows) {
    auto helper = Resolve<Utils::BonusHelper>();
    Hold(Data::BoostType::PowerUp, std::numeric_limits<std::int32_t>::max());
    Hold(Data::BoostType::BoxFilling, 3);
    Hold(Data::BoostType::PowerUp, 1);
    // The order of these calls matters. The full sum, 2147483647 + 1 - 10 = 2147483638, would fit,
    // but the running sum overflows at the 1 before the -10 is reached.
    Hold(Data::BoostType::PowerUp, -10);
    EXPECT_THROW(helper->GetBonusPower(player, Data::BoostType::PowerUp), std::overflow_error);
    // Whether a kind is active needs no sum, so it still answers where the power throws.
    EXPECT_TRUE(helper->IsBonusActive(player, Data::BoostType::PowerUp));
    EXPECT_EQ(helper->GetBonusPower(player, Data::BoostType::BoxFilling), 3);
}

TEST_F(StateHelpersTest, MinersBonusIsTheBestBonusAnywhereOnTheField) {
    auto helper = Resolve<Utils::MinersBonusHelper>();
    // An empty field gives 0 rather than an error.
    EXPECT_EQ(helper->GetMinersBonus(player), 0.0);
    Place(0, 5);
    Place(1, 1);  // Bonus 0
    Place(40, 12); // outside the usable field still counts
    // The largest of 5, 0 and 12, not their sum of 17.
    EXPECT_EQ(helper->GetMinersBonus(player), 12.0);
}

TEST_F(StateHelpersTest, MinerPriceGrowsByTheSinglePrecisionMultiplierInDouble) {
    auto helper = Resolve<Utils::MinerShopHelper>();
    auto& counts = Resolve<Repository::PlayerShopRepository>()->Get(player)->BoughtCount();
    EXPECT_EQ(helper->GetMinerPrice(player, "m1"), 100.0);
    counts.Add(1, 1);
    // The multiplier 1.1f widened to double is about 1.1000000238, and 100 times that gives this
    // value. Using 1.1 as a double would give about 110 and fail the exact comparison.
    EXPECT_EQ(helper->GetMinerPrice(player, "m1"), 110.00000238418579);
    // The counts are keyed by the miner's level, here 4 for "m4". Two purchases apply the
    // multiplier twice: 1.5 * 1.5 = 2.25.
    counts.Add(4, 2);
    EXPECT_EQ(helper->GetMinerPrice(player, "m4"), 400.0 * 2.25);
    // A negative count is priced like no purchases at all, so the price never drops below the
    // base.
    counts.Set(1, -3);
    EXPECT_EQ(helper->GetMinerPrice(player, "m1"), 100.0);
}

TEST_F(StateHelpersTest, RelocationProgressMultipliesTheClampedLevelAndMoneyParts) {
    auto helper = Resolve<Utils::RelocateHelper>();
    // Current requirement 5, next 10, next price 200.
    struct Case {
        std::int32_t reached;
        double money;
        // The level part is (reached - 5) / (10 - 5) and the money part is money / 200, each held
        // between 0 and 1. For 7 and 50 that is 0.4 * 0.25 = 0.1, expected here as the
        // single-precision 0.1 widened to double. Reaching 4 gives -0.2, which becomes 0, so no
        // amount of money helps.
        double progress;
    } cases[] = {
        {7, 50, 0.10000000149011612},
        {4, 500, 0.0},
        {10, 200, 1.0},
        {30, 1e9, 1.0},
        {10, 100, 0.5},
        {5, 200, 0.0},
    };
    for (const Case& c : cases) {
        Miners()->SetMaxLevelAchieved(c.reached);
        Player()->SetMoney(c.money);
        EXPECT_EQ(helper->GetRelocationProgress(player), c.progress) << c.reached << " " << c.money;
    }
    EXPECT_TRUE(helper->HasNextLocation(player));
}

TEST_F(StateHelpersTest, AtTheLastLocationProgressIsZeroInsteadOfFailing) {
    auto helper = Resolve<Utils::RelocateHelper>();
    // Level 2 is the last location in the fixture's configuration. The miner level and money set
    // next are far above any requirement, so the zero can come only from there being no next
    // location.
    Resolve<Repository::PlayerSlotsRepository>()->Get(player)->SetLevel(2);
    Miners()->SetMaxLevelAchieved(12);
    Player()->SetMoney(1e12);
    EXPECT_FALSE(helper->HasNextLocation(player));
    EXPECT_EQ(helper->GetRelocationProgress(player), 0.0);
}

TEST(RelocateHelperNaNTest, EqualRequirementsAndAFreeLocationGiveNaNThatNeverReachesOne) {
    Common::Utils::OrderedMap<std::int32_t, std::string> levels;
    levels.Add(1, "a");
    levels.Add(2, "b");
    auto locations = std::make_shared<Config::LocationConfig>(std::move(levels));
    locations->Add(std::make_shared<Config::LocationConfigItem>("a", 4, 2, 2, 5, 1, 10, 1, 0.0, 3));
    locations->Add(std::make_shared<Config::LocationConfigItem>("b", 4, 2, 2, 5, 1, 10, 1, 0.0, 3));
    auto players = std::make_shared<Repository::PlayerRepository>();
    auto slots = std::make_shared<Repository::PlayerSlotsRepository>();
    auto miners = std::make_shared<Repository::PlayerMinersRepository>();
    players->Add(std::make_shared<Data::ModifiablePlayer>("p"));
    auto slot = std::make_shared<Data::ModifiablePlayerSlots>("p");
    // Puts the player at "a", which makes "b" the next location, with the same required level of 3
    // and a price of 0.
    slot->SetLevel(1);
    slots->Add(slot);
    auto field = std::make_shared<Data::ModifiablePlayerMiners>("p");
    // Equal to both requirements, so the level part is (3 - 3) / (3 - 3), or 0 / 0, which is NaN
    // and passes through the clamping and the product.
    field->SetMaxLevelAchieved(3);
    miners->Add(field);
    Utils::RelocateHelper helper(players, slots, miners, locations);
    double progress = helper.GetRelocationProgress("p");
    EXPECT_TRUE(std::isnan(progress));
    // Every ordered comparison with NaN is false, so a check for progress >= 1.0 treats this
    // player as not ready. Written as progress < 1.0, the same expectation would fail.
    EXPECT_FALSE(progress >= 1.0);
}

} // namespace
