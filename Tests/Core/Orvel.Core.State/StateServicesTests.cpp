/*
 * Covers the services that change player state: balances, levels, box time, bonuses, the miner
 * field and the shop. They find the player's record in a repository, alter it in place and return
 * the new value or whether it changed. The tests then read the record directly to confirm the
 * stored result. Shop purchases also raise events, whose type codes the fixture gathers in raised,
 * while the plain balance and level setters leave it empty.
 */
#include <cmath>
#include <limits>

#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"

#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBonusesStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBoxStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerShopStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerSlotsStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"

namespace {

using namespace StateTests;
using Services::State::PlayerMinersStateService;

using StateServicesTest = StateTest;

// A value counts as unchanged when its distance from the current one is below the smallest
// positive double, which only a difference of zero can be. A distance of exactly denorm_min is
// therefore a change, and so is any NaN, because comparing with NaN is false.
TEST_F(StateServicesTest, SetMoneyCountsOnlyExactlyEqualValuesAsUnchanged) {
    auto service = Resolve<Services::State::PlayerStateService>();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double current;
        double value;
        bool changed;
    } cases[] = {
        {10.0, 10.0, false},
        {10.0, std::nextafter(10.0, 11.0), true},
        {0.0, -0.0, false},
        {0.0, std::numeric_limits<double>::denorm_min(), true},
        {10.0, nan, true},
        {nan, nan, true},
        {inf, inf, true}, // inf - inf is NaN, which is never below the smallest double
    };
    for (const Case& c : cases) {
        Player()->SetMoney(c.current);
        EXPECT_EQ(service->SetMoney(player, c.value), c.changed) << c.current << " -> " << c.value;
        double stored = Player()->Money();
        if (c.changed) {
            // NaN is unequal to itself, so a stored NaN needs its own check.
            EXPECT_TRUE(stored == c.value || (std::isnan(stored) && std::isnan(c.value)));
        } else {
            EXPECT_EQ(stored, c.current);
        }
    }
}

TEST_F(StateServicesTest, BalanceAndLevelOperationsReturnTheNewValueOrWhetherTheyChanged) {
    auto playerService = Resolve<Services::State::PlayerStateService>();
    EXPECT_EQ(playerService->AddMoney(player, 5.5), 5.5);
    // Balances have no floor at zero: 5.5 - 10 leaves -4.5, and spending 9 of 7 gems leaves -2.
    // Whether the player can afford something must be decided before these calls.
    EXPECT_EQ(playerService->AddMoney(player, -10), -4.5);
    EXPECT_EQ(playerService->AddGems(player, 7), 7);
    EXPECT_EQ(playerService->SpendGems(player, 9), -2);
    EXPECT_FALSE(playerService->SetGems(player, -2));
    EXPECT_TRUE(playerService->SetGems(player, 3));
    playerService->SetLastUpdate(player, Now);
    EXPECT_EQ(Player()->LastUpdate(), Now);

    auto slots = Resolve<Services::State::PlayerSlotsStateService>();
    EXPECT_EQ(slots->NextLevel(player), 2);
    EXPECT_FALSE(slots->SetLevel(player, 2));
    // The location level may go down again, unlike the highest miner level below, where 0 is
    // refused because it is less than 1.
    EXPECT_TRUE(slots->SetLevel(player, 1));

    auto miners = Resolve<PlayerMinersStateService>();
    EXPECT_FALSE(miners->SetMaxLevelAchieved(player, 1));
    EXPECT_FALSE(miners->SetMaxLevelAchieved(player, 0));
    EXPECT_TRUE(miners->SetMaxLevelAchieved(player, 4));
    EXPECT_EQ(Miners()->MaxLevelAchieved(), 4);
    miners->Resize(player, 30);
    EXPECT_EQ(Miners()->Size(), 30);
    EXPECT_TRUE(raised.empty());
}

// One second is 10,000,000 ticks. For 3600 seconds the product is 36,000,000,000, but floats of
// that size are 4096 apart, so it rounds to 35,999,997,952. Computing in double or integers would
// change the result.
TEST_F(StateServicesTest, SpeedUpMovesTheBoxTimeBackInSinglePrecisionSeconds) {
    auto box = Resolve<Services::State::PlayerBoxStateService>();
    EXPECT_EQ(box->SetUnlockTime(player, Now), Now);
    EXPECT_EQ(box->SpeedUp(player, 1), Now - 10'000'000);
    EXPECT_EQ(box->SpeedUp(player, 3600), Now - 10'000'000 - 35'999'997'952);
    box->SetUnlockTime(player, 0);
    // The time is not held at zero; it goes negative.
    EXPECT_EQ(box->SpeedUp(player, 1), -10'000'000);
}

TEST_F(StateServicesTest, RemoveBonusRemovesOnlyTheFirstOccurrence) {
    auto bonuses = Resolve<Services::State::PlayerBonusesStateService>();
    bonuses->AddBonus(player, "a");
    bonuses->AddBonus(player, "b");
    bonuses->AddBonus(player, "a");
    // From a, b, a only the leading a goes, leaving b, a. Removing an id that is not held changes
    // nothing.
    bonuses->RemoveBonus(player, "a");
    bonuses->RemoveBonus(player, "zz");
    EXPECT_EQ(Resolve<Repository::PlayerBonusesRepository>()->Get(player)->Bonuses(),
              (std::vector<std::string>{"b", "a"}));
}

// Valid slots are 0 to 63. Both swap positions are tried with a bad slot, since a check made after
// the first write would leave the field half changed.
TEST_F(StateServicesTest, SlotsOutsideTheFieldAreRefusedBeforeAnythingChanges) {
    auto service = Resolve<PlayerMinersStateService>();
    std::string miner = Place(0, 2);
    for (std::int32_t slot : {-1, 64, 1000, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THROW(service->SetMiner(player, "x", slot), std::out_of_range) << slot;
        EXPECT_THROW(service->RemoveMiner(player, slot), std::out_of_range) << slot;
        EXPECT_THROW(service->SwapMiners(player, 0, slot), std::out_of_range) << slot;
        EXPECT_THROW(service->SwapMiners(player, slot, 0), std::out_of_range) << slot;
    }
    EXPECT_EQ(Miners()->Miners()[0], miner);
    // The service stores the id as given; no miner record named edge is created here.
    service->SetMiner(player, "edge", 63);
    service->SwapMiners(player, 63, 0);
    EXPECT_EQ(Miners()->Miners()[0], "edge");
    EXPECT_EQ(Miners()->Miners()[63], miner);
    service->RemoveMiner(player, 63);
    EXPECT_FALSE(Miners()->Miners()[63].has_value());
}

TEST_F(StateServicesTest, RemoveMinerByIdEmptiesItsSlotOrFailsWhenItIsNotOnTheField) {
    auto service = Resolve<PlayerMinersStateService>();
    std::string first = Place(5, 2);
    std::string second = Place(9, 2);
    EXPECT_EQ(service->RemoveMiner(player, second), 9);
    EXPECT_FALSE(Miners()->Miners()[9].has_value());
    // The id left the field with the previous call, so a second removal has no slot to report and
    // throws.
    EXPECT_THROW(service->RemoveMiner(player, second), std::invalid_argument);
    EXPECT_EQ(Miners()->Miners()[5], first);
}

// Starting from 1000, the first m3 costs 300 and leaves 700; the second costs 300 times the float
// 1.1, since one has been bought.
TEST_F(StateServicesTest, BuyForMoneyPaysCountsAndAnnouncesTheNextPrice) {
    auto shop = Resolve<Services::State::PlayerShopStateService>();
    std::vector<double> prices;
    auto handle = Resolve<Services::EventSubscriptionService>()->Subscribe<Events::UpdateShopEvent>(
        [&](const Events::UpdateShopEvent& e) {
            EXPECT_EQ(e.MinerConfig(), "m3");
            prices.push_back(e.Price());
        });
    Player()->SetMoney(1000);
    shop->BuyForMoney(player, "m3");
    EXPECT_EQ(Player()->Money(), 700.0);
    EXPECT_EQ(Resolve<Repository::PlayerShopRepository>()->Get(player)->GetBoughtCount(3), 1);
    shop->BuyForMoney(player, "m3");
    EXPECT_EQ(Player()->Money(), 700.0 - 300.0 * static_cast<double>(1.1f));
    // Each purchase raises the money change (2) before the shop update (10).
    EXPECT_EQ(raised, (std::vector<int>{2, 10, 2, 10}));
    // The announced price already includes the purchase just made: exponent 1 after the first, 2
    // after the second.
    EXPECT_EQ(prices, (std::vector<double>{300.0 * static_cast<double>(1.1f), 300.0 * std::pow(static_cast<double>(1.1f), 2.0)}));
}

// The gem price of m3 is 4, so 10 becomes 6. The bought count stays at 0, so paying with gems does
// not raise the money price, and no shop update follows the gems event.
TEST_F(StateServicesTest, BuyForGemsPaysGemsOnlyAndFreeItemsStillRaise) {
    auto shop = Resolve<Services::State::PlayerShopStateService>();
    Player()->SetGems(10);
    shop->BuyForGems(player, "m3");
    EXPECT_EQ(Player()->Gems(), 6);
    EXPECT_EQ(Resolve<Repository::PlayerShopRepository>()->Get(player)->GetBoughtCount(3), 0);
    EXPECT_EQ(raised, (std::vector<int>{1}));
}

// The miner must be looked up before anything is paid; otherwise the balance would drop, or an
// event go out, for a purchase that then fails.
TEST_F(StateServicesTest, BuyingAnUnknownMinerFailsBeforeAnythingChanges) {
    auto shop = Resolve<Services::State::PlayerShopStateService>();
    Player()->SetMoney(1000);
    Player()->SetGems(10);
    EXPECT_THROW(shop->BuyForMoney(player, "m99"), Common::Utils::GameException);
    EXPECT_THROW(shop->BuyForGems(player, "m99"), Common::Utils::GameException);
    EXPECT_EQ(Player()->Money(), 1000.0);
    EXPECT_EQ(Player()->Gems(), 10);
    EXPECT_TRUE(raised.empty());
}

// No record exists for this id, and the service lets the repository's exception through instead of
// creating a player.
TEST_F(StateServicesTest, AnUnknownPlayerFailsWithTheRepositoryMessage) {
    try {
        Resolve<Services::State::PlayerStateService>()->AddMoney("ghost", 1);
        FAIL();
    } catch (const Common::Utils::GameException& e) {
        EXPECT_STREQ(e.what(), "Element with id ghost was not found in repository");
    }
}

} // namespace
