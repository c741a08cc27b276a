/*
 * Fills a test player from two JSON fixtures, a configuration and a game state, then checks that
 * the state services read and change it as expected. The parsed configuration becomes the
 * GameConfig handed to the StateTest base, after which the fixture constructor creates the player
 * and applies the snapshot part by part. One test compares the records with the snapshot, one
 * queries validators and helpers, and one makes purchases and field changes while logging events.
 * Many expected numbers come straight from the fixtures, so editing either JSON file can mean
 * changing them here.
 */
#include <set>
#include <stdexcept>

#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"
#include "Tests/Support/Fixtures.h"

#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Core/Orvel.Core.Network/Helpers/GameStateExtensions.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerShopStateService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerShopStateValidator.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"

namespace {

using namespace StateTests;
using Orvel::Core::Network::Helpers::ConfigSummary;
using Orvel::Core::Network::Helpers::GameStateExtensions;
using Orvel::Core::Network::Json::Parse;
namespace Net = Orvel::Core::Network::Data;

// Just enough of the configuration mapping for these tests: the tables the state layer reads,
// in answer order, with every location's ClickSpeedUp at 1 and the random-box chance at 10.
std::shared_ptr<Config::GameConfig> ConfigFrom(const ConfigSummary& summary) {
    // Locations are walked twice because LocationConfig takes its finished order-to-name table at
    // construction, while the items can be added only once it exists. The summary must hold
    // Locations, Miners and Config, and each row its Name or Item, since all of these are
    // dereferenced directly.
    Common::Utils::OrderedMap<std::int32_t, std::string> locationLevels;
    for (const auto& [key, location] : *summary.Locations) {
        locationLevels.Add(location.Order, *location.Name);
    }
    auto locations = std::make_shared<Config::LocationConfig>(std::move(locationLevels));
    for (const auto& [key, l] : *summary.Locations) {
        locations->Add(std::make_shared<Config::LocationConfigItem>(*l.Name, l.PoweredCellCount, l.DeckWidth,
                                                                    l.DeckHeight, l.MaxMinerLevel, l.MinerLevelSpawn,
                                                                    l.SpawnDelaySeconds, 1, l.Price, l.MinerLevelRequired));
    }
    // Same two passes as for locations: the level-to-item table goes into the constructor, then
    // the items follow.
    Common::Utils::OrderedMap<std::int32_t, std::string> minerLevels;
    for (const auto& [key, miner] : *summary.Miners) {
        minerLevels.Add(miner.Level, *miner.Item);
    }
    auto miners = std::make_shared<Config::MinerConfig>(std::move(minerLevels), 10);
    auto shop = std::make_shared<Config::MinerShopConfig>();
    for (const auto& [key, m] : *summary.Miners) {
        // A miner without a Bonus gets 0.0, so the absence seen in the parsed summary is no longer
        // visible in the config item.
        miners->Add(std::make_shared<Config::MinerConfigItem>(*m.Item, m.Level, m.Earning, m.Price, m.PriceMultiplier,
                                                              m.PriceInGems, m.Bonus.value_or(0.0)));
        // Miners priced at zero stay in the miner table but get no shop entry. The shop entry uses
        // the miner's own item name for both names, which is why one string such as "miner_03"
        // works for shop calls and for config->Miners()->Get.
        if (m.Price > 0.0) {
            shop->Add(std::make_shared<Config::MinerShopConfigItem>(*m.Item, *m.Item, m.UnlockLevel, m.UnlockLevelAds,
                                                                    m.UnlockLevelGems));
        }
    }
    const auto& c = *summary.Config;
    // The last six tables are created empty: bonuses, upgrades, missions, wheel, IAPs and
    // subscription. A test that needs rows from one of them must first have ConfigFrom fill it.
    return std::make_shared<Config::GameConfig>(
        c.FreeGemsCooldown, c.FreeGems, c.WheelGemsCost, c.OfflineIncomeMultiplier, c.OfflineTimeLimit,
        c.ReferralReward, c.BalanceUnlockLevel, locations, miners, shop, std::make_shared<Config::BonusConfig>(),
        std::make_shared<Config::UpgradesConfig>(), std::make_shared<Config::MissionsConfig>(),
        std::make_shared<Config::WheelConfig>(), std::make_shared<Config::IAPConfig>(),
        std::make_shared<Config::SubscriptionConfig>());
}

// Throws instead of using an ASSERT macro, because those return without a value and cannot be used
// in a function that returns one. It also runs while the base class is being initialised, so no
// usable fixture could exist without the configuration.
std::shared_ptr<Config::GameConfig> FixtureConfig() {
    auto summary = Parse<ConfigSummary>(Tests::Support::ReadFixture("ConfigSummary.json"));
    if (!summary.Ok() || !summary.Value()) {
        throw std::runtime_error("the configuration fixture does not parse: " + summary.Error());
    }
    return ConfigFrom(*summary.Value());
}

// A player made from the fixture snapshot the way the start of play does it: records created,
// set up at the snapshot's location, then the nine parts applied in their order.
class FixtureSnapshotTest : public StateTest {
protected:
    // The base receives the configuration before this body runs, so config can already be used
    // below to look up the location.
    FixtureSnapshotTest() : StateTest(FixtureConfig()) {
        auto parsed = Parse<Net::GameState>(Tests::Support::ReadFixture("GameState.json"));
        EXPECT_TRUE(parsed.Ok()) << parsed.Error();
        snapshot = std::move(*parsed.Value());
        player = "0d6f3c1e-7a52-4c8b-9e0a-5b2f1d3c4e6a";
        // The records must exist before the repository lookups that follow.
        Resolve<Factory::PlayerFactory>()->CreatePlayer(player);

        // The level and the field size are set before the miners are applied, so the field already
        // has the 20 slots of the snapshot's location when its entries arrive.
        Resolve<Repository::PlayerSlotsRepository>()->Get(player)->SetLevel(snapshot.Slots->Level);
        Miners()->SetSize(config->Locations()->GetLocation(snapshot.Slots->Level)->TotalSlots());

        GameStateExtensions::Apply(*Player(), snapshot.Player);
        // Miners and bonuses are the two parts whose Apply also takes a pool service. The miners'
        // call reports the entries it left out, and these are kept so that a test can require that
        // there were none.
        skipped = GameStateExtensions::Apply(*Miners(), snapshot.Miners, *Resolve<Services::MinerPoolService>());
        GameStateExtensions::Apply(*Resolve<Repository::PlayerSlotsRepository>()->Get(player), snapshot.Slots);
        GameStateExtensions::Apply(*Resolve<Repository::PlayerBoxRepository>()->Get(player), snapshot.Box);
        GameStateExtensions::Apply(*Resolve<Repository::PlayerShopRepository>()->Get(player), snapshot.Shop);
        GameStateExtensions::Apply(*Resolve<Repository::PlayerBonusesRepository>()->Get(player), snapshot.Bonuses,
                                   *Resolve<Services::BonusPoolService>());
        GameStateExtensions::Apply(*Resolve<Repository::PlayerFreeGemRepository>()->Get(player), snapshot.FreeGem);
        GameStateExtensions::Apply(*Resolve<Repository::PlayerMissionsRepository>()->Get(player), snapshot.Missions);
        GameStateExtensions::Apply(*Resolve<Repository::PlayerSubscriptionRepository>()->Get(player),
                                   snapshot.Subscription);
    }

    // Kept after the constructor so that tests can compare the filled records with the parsed
    // values instead of repeating each one as a literal.
    Net::GameState snapshot;
    std::vector<Orvel::Core::Network::Helpers::SkippedMinerEntry> skipped;
};

TEST_F(FixtureSnapshotTest, ThePlayerHoldsTheSnapshotsState) {
    EXPECT_TRUE(skipped.empty());
    // An exact comparison of doubles works here because the amount is only carried over, with no
    // arithmetic on the way.
    EXPECT_EQ(Player()->Money(), 1234567.89);
    EXPECT_EQ(Player()->Gems(), 85);
    EXPECT_EQ(Player()->LastUpdate(), snapshot.Player->LastUpdate);
    EXPECT_EQ(Miners()->Size(), 20);
    EXPECT_EQ(Miners()->MaxLevelAchieved(), 13);

    auto records = Resolve<Repository::MinerRepository>();
    // Collects the record ids of occupied slots. A set drops duplicates, so two slots sharing one
    // miner record would lower the final count of 14.
    std::set<std::string> ids;
    for (const auto& [slot, level] : *snapshot.Miners->Miners) {
        const auto& entry = Miners()->Miners()[slot];
        // Level 0 in the snapshot marks an empty slot, which must be an empty entry in the field
        // and not a miner of level 0.
        if (level == 0) {
            EXPECT_FALSE(entry.has_value()) << slot;
            continue;
        }
        // Must be an ASSERT, since the next lines dereference the entry.
        ASSERT_TRUE(entry.has_value()) << slot;
        // The field stores only a record id. The id leads to the miner record, whose ConfigId must
        // match the config entry for the snapshot's level.
        EXPECT_EQ(records->Get(*entry)->ConfigId(), config->Miners()->GetMiner(level));
        ids.insert(*entry);
    }
    EXPECT_EQ(ids.size(), 14u);

    auto bonuses = Resolve<Utils::BonusHelper>();
    EXPECT_EQ(bonuses->GetBonusPower(player, Data::BoostType::PowerUp), 4);
    EXPECT_TRUE(bonuses->IsBonusActive(player, Data::BoostType::Slots)); // ended, not yet expired by the game
    EXPECT_EQ(Resolve<Repository::PlayerShopRepository>()->Get(player)->GetBoughtCount(3), 6);
    auto missions = Resolve<Repository::PlayerMissionsRepository>()->Get(player);
    EXPECT_EQ(missions->Stats().Count(), 4u);
    EXPECT_EQ(missions->Collected(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Resolve<Repository::PlayerBoxRepository>()->Get(player)->SpawnTime(), snapshot.Box->SpawnTime);
    EXPECT_EQ(Resolve<Repository::PlayerFreeGemRepository>()->Get(player)->UnlockTime(), snapshot.FreeGem->UnlockTime);
}

TEST_F(FixtureSnapshotTest, TheValidatorsAndHelpersReadTheFilledState) {
    auto field = Resolve<Services::Validation::PlayerMinersStateValidator>();
    EXPECT_TRUE(field->CanMerge(player, 1, 2));  // two level-12 miners on a location topping at 20
    EXPECT_FALSE(field->CanMerge(player, 0, 1)); // 13 and 12
    // The held Slots bonus opens the location's width (4) beyond the 20 slots.
    EXPECT_TRUE(field->IsAvailableSlot(player, 23));
    // Slots count from 0: the location covers 0 to 19 and the bonus adds 20 to 23, so 24 is the
    // first one outside.
    EXPECT_FALSE(field->IsAvailableSlot(player, 24));
    EXPECT_TRUE(Resolve<Services::RandomSlotService>()->HasEmptySlot(player));

    auto progress = Resolve<Utils::RelocateHelper>()->GetRelocationProgress(player);
    // Level 13 of 12..18 toward the next location, and the money is short of its 12,000,000.
    EXPECT_EQ(progress, static_cast<double>(1.0f / 6.0f) * (1234567.89 / 12000000.0));

    auto shop = Resolve<Services::Validation::PlayerShopStateValidator>();
    // The highest level reached is 13. Miner 12 shows how the offers follow each other: gems at
    // 12, an advertisement at 13, money from 14, so only the advertisement is open now.
    EXPECT_TRUE(shop->CanBuyForMoney(player, 3));
    EXPECT_FALSE(shop->CanBuyForMoney(player, 12)); // unlocks at 14
    EXPECT_TRUE(shop->CanBuyForAds(player, 12));    // exactly 13
    EXPECT_FALSE(shop->CanBuyForAds(player, 11));   // at 12 only
    EXPECT_TRUE(shop->CanBuyForGems(player, 13));   // exactly 13, 44 of the 85 gems
    EXPECT_FALSE(shop->CanBuyForGems(player, 12));  // at 12 only

    auto box = Resolve<Services::SpawnBoxService>();
    Enums::MinerSource source = Enums::MinerSource::None;
    EXPECT_EQ(box->Roll(player, false, source), "miner_03");
}

TEST_F(FixtureSnapshotTest, ARoundOfStateCallsRaisesTheEventsInOrder) {
    // Declared before the subscriptions because their callbacks hold it by reference; locals are
    // destroyed in reverse order, so the log outlives them.
    std::vector<std::string> log;
    auto subscriptions = Resolve<Services::EventSubscriptionService>();
    auto money = subscriptions->Subscribe<Events::ChangeMoneyEvent>(
        [&](const Events::ChangeMoneyEvent& e) { log.push_back("money " + std::to_string(e.Money())); });
    auto shopEvents = subscriptions->Subscribe<Events::UpdateShopEvent>(
        [&](const Events::UpdateShopEvent& e) { log.push_back("shop " + e.MinerConfig() + " " + std::to_string(e.Price())); });
    auto gems = subscriptions->Subscribe<Events::ChangeGemsEvent>(
        [&](const Events::ChangeGemsEvent& e) { log.push_back("gems " + std::to_string(e.Gems())); });

    // Read before buying, because the price depends on how many were already bought and the
    // purchase raises that count.
    auto price = Resolve<Utils::MinerShopHelper>()->GetMinerPrice(player, "miner_03");
    auto shop = Resolve<Services::State::PlayerShopStateService>();
    shop->BuyForMoney(player, "miner_03");
    shop->BuyForGems(player, "miner_09");
    auto field = Resolve<Services::State::PlayerMinersStateService>();
    // Slot 4 is empty beforehand, so the swap moves the miner from slot 0 into it and leaves slot
    // 0 empty. RemoveMiner then takes that miner's id and returns the slot it was in, 4.
    field->SwapMiners(player, 0, 4);
    EXPECT_EQ(field->RemoveMiner(player, *Miners()->Miners()[4]), 4);

    auto item = config->Miners()->Get("miner_03");
    // The snapshot has 6 bought and the purchase above makes it 7, so this is the price of the
    // next one, as the shop event reports it.
    double next = Utils::MinerShopHelper::PriceAfter(*item, 7);
    // Both sides go through std::to_string, so amounts are compared to six decimals. The gem
    // purchase costs 32, taking 85 to 53, and logs no shop event; the swap and the removal add
    // nothing to this log.
    EXPECT_EQ(log, (std::vector<std::string>{"money " + std::to_string(1234567.89 - price),
                                             "shop miner_03 " + std::to_string(next), "gems 53"}));
    EXPECT_EQ(raised, (std::vector<int>{2, 10, 1}));
    EXPECT_FALSE(Miners()->Miners()[0].has_value());
}

} // namespace
