/*
 * Checks the yes-or-no rules that guard swaps, merges, removals, box spawns and shop purchases,
 * mostly at the values where the answer flips. A test resolves a validator from the fixture's
 * container, changes the player through repositories of that same container and then asks by
 * player id. The validators read the stored state at the call, so a change made after resolving
 * them still counts and the order of steps within a test matters. The last test covers lookups
 * that throw instead of answering.
 */
#include <limits>

#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"

#include "Core/Orvel.Core.State/Services/Validation/PlayerBoxStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerShopStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerStateValidator.h"

namespace {

using namespace StateTests;

using StateValidatorsTest = StateTest;

// The field has 20 slots and a row is 4 wide, so the bonus moves the first refused slot from 20 to
// 24.
TEST_F(StateValidatorsTest, AvailableSlotsAreTheFieldPlusOneRowDuringASlotsBonus) {
    auto validator = Resolve<Services::Validation::PlayerMinersStateValidator>();
    struct Case {
        std::int32_t slot;
        bool without;
        bool with;
    } cases[] = {{-1, false, false}, {0, true, true}, {19, true, true}, {20, false, true},
                 {23, false, true},  {24, false, false}, {63, false, false}, {64, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(validator->IsAvailableSlot(player, c.slot), c.without) << c.slot;
    }
    Hold(Data::BoostType::Slots, 1, Now - 1); // expired but still held
    for (const Case& c : cases) {
        EXPECT_EQ(validator->IsAvailableSlot(player, c.slot), c.with) << c.slot;
    }
    // The bonus is still held, so 64 plus a row would reach past slot 64; its refusal shows that
    // the end of the slot list is a limit of its own.
    Miners()->SetSize(64);
    EXPECT_TRUE(validator->IsAvailableSlot(player, 63));
    EXPECT_FALSE(validator->IsAvailableSlot(player, 64));
}

TEST_F(StateValidatorsTest, SwapNeedsTwoDifferentAvailableSlots) {
    auto validator = Resolve<Services::Validation::PlayerMinersStateValidator>();
    Place(3, 2);
    EXPECT_FALSE(validator->CanSwap(player, 3, 3));
    EXPECT_TRUE(validator->CanSwap(player, 3, 4));
    // Two empty slots pass as well: the swap test asks about availability, not about miners.
    EXPECT_TRUE(validator->CanSwap(player, 4, 5));
    EXPECT_FALSE(validator->CanSwap(player, 3, 20));
    EXPECT_FALSE(validator->CanSwap(player, -1, 3));
}

TEST_F(StateValidatorsTest, MergeNeedsTwoMinersOfOneKindBelowTheLocationsTopLevel) {
    auto validator = Resolve<Services::Validation::PlayerMinersStateValidator>();
    Place(0, 3);
    Place(1, 3);
    Place(2, 4);
    Place(3, 10);
    Place(4, 10);
    // This miner matches the one on slot 0 in kind and level, so the refusal of 0 with 25 can come
    // only from the slot lying past the field.
    Place(25, 3);
    EXPECT_TRUE(validator->CanMerge(player, 0, 1));
    EXPECT_FALSE(validator->CanMerge(player, 0, 0));
    EXPECT_FALSE(validator->CanMerge(player, 0, 2));   // different kinds
    EXPECT_FALSE(validator->CanMerge(player, 0, 5));   // empty slot
    EXPECT_FALSE(validator->CanMerge(player, 3, 4));   // level 10 is the location's MaxMinerLevel
    EXPECT_FALSE(validator->CanMerge(player, 0, 25));  // outside the field
    EXPECT_FALSE(validator->CanMerge(player, 0, 64));
    EXPECT_FALSE(validator->CanMerge(player, -1, 0));
}

TEST_F(StateValidatorsTest, RemoveNeedsAMinerOnASlotOfTheList) {
    auto validator = Resolve<Services::Validation::PlayerMinersStateValidator>();
    Place(30, 2); // beyond Size: removal does not test availability
    EXPECT_TRUE(validator->CanRemove(player, 30));
    EXPECT_FALSE(validator->CanRemove(player, 0));
    // Indexes just outside the list, -1 and 64, must give a plain false and not reach the element
    // access.
    EXPECT_FALSE(validator->CanRemove(player, -1));
    EXPECT_FALSE(validator->CanRemove(player, 64));
}

TEST_F(StateValidatorsTest, MoneyGemsAndBoxTests) {
    auto validator = Resolve<Services::Validation::PlayerStateValidator>();
    Player()->SetMoney(50);
    Player()->SetGems(3);
    EXPECT_TRUE(validator->HaveEnoughMoney(player, 50));
    EXPECT_FALSE(validator->HaveEnoughMoney(player, 50.000001));
    // Every ordered comparison with NaN is false, so a rule written as "refuse if money is less
    // than the price" would let this through; the test must hold positively to pass.
    EXPECT_FALSE(validator->HaveEnoughMoney(player, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(validator->HaveEnoughGems(player, 3));
    EXPECT_FALSE(validator->HaveEnoughGems(player, 4));

    auto box = Resolve<Services::Validation::PlayerBoxStateValidator>();
    // The spawn time itself already counts as due, and one tick earlier does not.
    Resolve<Repository::PlayerBoxRepository>()->Get(player)->SetSpawnTime(Now);
    EXPECT_TRUE(box->CanSpawnBox(player, Now));
    EXPECT_FALSE(box->CanSpawnBox(player, Now - 1));
}

TEST_F(StateValidatorsTest, ShopTestsUseTheirUnlockLevelsPriceAndAnEmptySlot) {
    auto shop = Resolve<Services::Validation::PlayerShopStateValidator>();
    // With 4 as the highest level reached, money purchases open at or below it, while ads and gems
    // need an unlock level equal to it. Miner level 2 unlocks at 3 for ads and 4 for gems, so it
    // passes for gems and fails for ads.
    Miners()->SetMaxLevelAchieved(4);
    Player()->SetMoney(300);
    Player()->SetGems(5);
    // Level 3: unlocks for money at 3 (price 300), ads at exactly 4, gems at exactly 5 (4 gems).
    EXPECT_TRUE(shop->CanBuyForMoney(player, 3));
    EXPECT_TRUE(shop->CanBuyForAds(player, 3));
    EXPECT_FALSE(shop->CanBuyForGems(player, 3));
    EXPECT_TRUE(shop->CanBuyForGems(player, 2)); // exactly 4, 3 gems
    EXPECT_FALSE(shop->CanBuyForAds(player, 2)); // needs exactly 3
    EXPECT_FALSE(shop->CanBuyForMoney(player, 5)); // not unlocked
    EXPECT_TRUE(shop->CheckLevel(player, 4, true));
    EXPECT_FALSE(shop->CheckLevel(player, 5, false));

    Resolve<Repository::PlayerShopRepository>()->Get(player)->BoughtCount().Add(3, 1);
    EXPECT_FALSE(shop->CanBuyForMoney(player, 3)); // 330.00000715...
    // The multiplier is a float widened to double, so one earlier purchase makes the price
    // slightly more than 330. The balance is computed the same way to match it exactly; a literal
    // 330 would fall short.
    Player()->SetMoney(300 * static_cast<double>(1.1f));
    EXPECT_TRUE(shop->CanBuyForMoney(player, 3));

    // The three purchases asked about below all passed earlier in this test, so the full field is
    // what turns them down.
    for (std::int32_t slot = 0; slot < 20; ++slot) {
        Place(slot, 1);
    }
    EXPECT_FALSE(shop->CanBuyForMoney(player, 3));
    EXPECT_FALSE(shop->CanBuyForAds(player, 3));
    EXPECT_FALSE(shop->CanBuyForGems(player, 2));
}

TEST_F(StateValidatorsTest, ShopTestsOfALevelTheShopDoesNotSellFailWhateverTheField) {
    using Validator = Services::Validation::PlayerShopStateValidator;
    using ShopTest = bool (Validator::*)(const std::string&, std::int32_t) const;
    const ShopTest tests[] = {&Validator::CanBuyForMoney, &Validator::CanBuyForAds, &Validator::CanBuyForGems};
    auto shop = Resolve<Validator>();
    // Level 7 leaves the shop but stays in the miner configuration, so its lookup gets past the
    // level table and fails one step later than level 99, with another message.
    config->Shop()->Remove("m7");
    Miners()->SetMaxLevelAchieved(12);
    Player()->SetMoney(1e9);
    Player()->SetGems(1000);
    struct Case {
        std::int32_t level;
        bool fieldFull;
        const char* message;
    } cases[] = {
        {99, false, "The given key '99' was not present in the dictionary."},
        {99, true, "The given key '99' was not present in the dictionary."},
        {7, false, "Element with id m7 was not found in repository"},
        {7, true, "Element with id m7 was not found in repository"},
    };
    for (const Case& c : cases) {
        // Slots keep their content from one case to the next, so all 20 are filled or emptied
        // again. The same message for both fields shows that a full field does not cut the lookup
        // short.
        for (std::int32_t slot = 0; slot < 20; ++slot) {
            if (c.fieldFull) {
                Place(slot, 1);
            } else {
                Miners()->Miners()[slot].reset();
            }
        }
        for (ShopTest test : tests) {
            try {
                (shop.get()->*test)(player, c.level);
                ADD_FAILURE() << "level " << c.level << " answered instead of failing, field full " << c.fieldFull;
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), c.message) << "field full " << c.fieldFull;
            }
        }
    }
}

} // namespace
