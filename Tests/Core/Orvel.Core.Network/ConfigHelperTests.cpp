/*
 * Checks how ConfigHelper::GetConfig turns a configuration summary into the lookup tables of the
 * game's config. Summary builds a complete, valid answer from the Miner and Location builders, and
 * the tests either map it as it is or change one part of their own copy first. The sample values
 * are picked apart from each other so that mistakes show: map keys can differ from orders, and
 * some lists are unsorted. The last test takes the longer path, from JSON text through the parser
 * into the same mapping.
 */
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::Network::Helpers;
using Orvel::Core::State::Config::MissionType;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Data::Currency;

// Derives the numbers from the level by a different rule for each, so that a mapping that mixes up
// two of them is caught. Level 2 gives an earning of 3.0, a gem price of 20 and unlock levels 3, 4
// and 5. Bonus is left as the type initialises it; a test that needs a certain value sets it.
MinerData Miner(int level, std::string item, double price) {
    MinerData miner;
    miner.Level = level;
    miner.Item = std::move(item);
    miner.Earning = level * 1.5;
    miner.Price = price;
    miner.PriceMultiplier = 1.1f;
    miner.PriceInGems = level * 10;
    miner.UnlockLevel = level + 1;
    miner.UnlockLevelAds = level + 2;
    miner.UnlockLevelGems = level + 3;
    return miner;
}

// Order drives most of the numbers: order 2 gives 8 powered cells, a miner limit of 20, a price of
// 200 and a required level of 10. No tap speed-up is set here, as the mapping supplies that value
// itself.
LocationData Location(int order, std::string name) {
    LocationData location;
    location.Order = order;
    location.Name = std::move(name);
    location.PoweredCellCount = 6 + order;
    location.DeckWidth = 4;
    location.DeckHeight = 5;
    location.MaxMinerLevel = 10 * order;
    location.MinerLevelSpawn = order;
    location.SpawnDelaySeconds = 30;
    location.Price = 100.0 * order;
    location.MinerLevelRequired = 5 * order;
    return location;
}

// A complete answer; each test spoils the part it is about.
ConfigSummary Summary() {
    ConfigSummary summary;
    // Filled by position, so the order of the members in ConfigData matters. The seven values all
    // differ, which lets the test of the constants notice two that trade places.
    summary.Config = ConfigData{3600, 5, 20, 3, 7200, 50, 8};
    // The section is an optional and has to be given a value before Set can be called through it.
    summary.Miners.emplace();
    // A price of zero keeps m1 out of the shop, while the 0.5 of m2 is enough to get in.
    summary.Miners->Set(1, Miner(1, "m1", 0.0));
    summary.Miners->Set(2, Miner(2, "m2", 0.5));
    summary.Miners->Set(3, Miner(3, "m3", 40.0));
    summary.Locations.emplace();
    // The key 9 disagrees with Order 2, and the entry goes in ahead of order 1. That lets the
    // tests tell the key, the order and the insertion sequence apart.
    summary.Locations->Set(9, Location(2, "beach"));
    summary.Locations->Set(1, Location(1, "cave"));
    summary.Upgrades = UpgradesData{{"u1", 10, Currency::Gems, BoostType::PowerUp, 60, 2},
                                    {"u0", 0, Currency::Ads, BoostType::Gems, 0, 5}};
    summary.Missions = MissionsData{{12, MissionType::Create, 3, 2, 15, Currency::Money},
                                    {7, MissionType::PlugIn, 2, 1, 5, Currency::Gems}};
    summary.Bonuses = BonusesData{{"b1", BoostType::Money, 0, 0}, {"b2", BoostType::PowerAll, 30, 1}};
    summary.Wheel = WheelData{{"w1", BoostType::Gems, 0, 10}, {"w2", BoostType::PowerUp, 60, 1}};
    summary.IAPs = IAPsData{{"pack.small", 100, 0.99}};
    // NoAds appears twice with different values; subscription entries carry no id, so a repeat is
    // legal here.
    summary.Subscription = SubscriptionData{{BoostType::NoAds, 1}, {BoostType::PowerUp, 2}, {BoostType::NoAds, 3}};
    return summary;
}

template <typename Table>
std::vector<std::string> Ids(const Table& table) {
    std::vector<std::string> ids;
    for (const auto& item : table.GetAll()) {
        ids.push_back(item->Id());
    }
    return ids;
}

TEST(ConfigHelperTest, MapsTheConstantsAndKeepsTheOrderOfEveryTable) {
    const auto config = ConfigHelper::GetConfig(Summary());

    EXPECT_EQ(config->FreeGemsCooldown(), 3600);
    EXPECT_EQ(config->FreeGems(), 5);
    EXPECT_EQ(config->WheelGemsCost(), 20);
    EXPECT_EQ(config->OfflineIncomeMultiplier(), 3);
    EXPECT_EQ(config->OfflineTimeLimit(), 7200);
    EXPECT_EQ(config->ReferralReward(), 50);
    EXPECT_EQ(config->BalanceUnlockLevel(), 8);

    // Insertion order, not level order: sorting by Order would put cave first.
    EXPECT_EQ(Ids(*config->Locations()), (std::vector<std::string>{"beach", "cave"}));
    EXPECT_EQ(Ids(*config->Miners()), (std::vector<std::string>{"m1", "m2", "m3"}));
    EXPECT_EQ(Ids(*config->Upgrades()), (std::vector<std::string>{"u1", "u0"}));
    EXPECT_EQ(Ids(*config->Missions()), (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(Ids(*config->Bonuses()), (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(Ids(*config->Wheel()), (std::vector<std::string>{"w1", "w2"}));
    EXPECT_EQ(Ids(*config->IAPs()), (std::vector<std::string>{"pack.small"}));
}

TEST(ConfigHelperTest, LocationsAreKeyedByOrderAndTakeTheFixedTapSpeedUp) {
    const auto config = ConfigHelper::GetConfig(Summary());

    // Stored under the map name "9", the beach is level 2 because its Order says so.
    const auto beach = config->Locations()->GetLocation(2);
    EXPECT_EQ(beach->Id(), "beach");
    EXPECT_EQ(beach->PoweredSlots(), 8);
    EXPECT_EQ(beach->Width(), 4);
    EXPECT_EQ(beach->Height(), 5);
    EXPECT_EQ(beach->MaxMinerLevel(), 20);
    EXPECT_EQ(beach->SpawnMinerLevel(), 2);
    EXPECT_EQ(beach->SpawnDelay(), 30);
    EXPECT_EQ(beach->ClickSpeedUp(), 1);
    EXPECT_DOUBLE_EQ(beach->Price(), 200.0);
    EXPECT_EQ(beach->MinerLevelRequired(), 10);
    EXPECT_EQ(config->Locations()->GetLocation(1)->Id(), "cave");
    // 9 was only the key in the summary's map, so it must not work as a level.
    EXPECT_THROW(config->Locations()->GetLocation(9), std::out_of_range);
}

TEST(ConfigHelperTest, MinersKeepEveryKindButTheShopSellsOnlyPricedOnes) {
    auto summary = Summary();
    summary.Miners->At(2).Bonus = 12.5;
    summary.Miners->At(3).Bonus = std::nullopt;
    const auto config = ConfigHelper::GetConfig(summary);

    EXPECT_EQ(config->Miners()->GetMiner(3), "m3");
    EXPECT_EQ(config->Miners()->RandomBoxChance(), 10);
    const auto m2 = config->Miners()->Get("m2");
    EXPECT_EQ(m2->Level(), 2);
    EXPECT_DOUBLE_EQ(m2->MoneyPerSecond(), 3.0);
    EXPECT_DOUBLE_EQ(m2->Price(), 0.5);
    EXPECT_EQ(m2->PriceMultiplier(), 1.1f);
    EXPECT_EQ(m2->PriceInGems(), 20);
    EXPECT_DOUBLE_EQ(m2->Bonus(), 12.5);
    EXPECT_DOUBLE_EQ(config->Miners()->Get("m3")->Bonus(), 0.0);

    // m1 costs nothing and so has no shop entry, though it can still be found among the miners.
    // Shop entries take the miner's item name as their id.
    EXPECT_EQ(Ids(*config->Shop()), (std::vector<std::string>{"m2", "m3"}));
    const auto entry = config->Shop()->Get("m2");
    EXPECT_EQ(entry->MinerConfig(), "m2");
    EXPECT_EQ(entry->UnlockLevel(), 3);
    EXPECT_EQ(entry->UnlockLevelAds(), 4);
    EXPECT_EQ(entry->UnlockLevelGems(), 5);
}

TEST(ConfigHelperTest, ListItemsAreCopiedMemberForMember) {
    const auto config = ConfigHelper::GetConfig(Summary());

    const auto upgrade = config->Upgrades()->Get("u1");
    EXPECT_EQ(upgrade->Price(), 10);
    EXPECT_EQ(upgrade->Currency(), Currency::Gems);
    EXPECT_EQ(upgrade->Type(), BoostType::PowerUp);
    EXPECT_EQ(upgrade->Duration(), 60);
    EXPECT_EQ(upgrade->Power(), 2);

    const auto mission = config->Missions()->Get("12");
    EXPECT_EQ(mission->Type(), MissionType::Create);
    EXPECT_EQ(mission->Level(), 3);
    EXPECT_EQ(mission->Value(), 2);
    EXPECT_EQ(mission->Reward(), 15);
    EXPECT_EQ(mission->Currency(), Currency::Money);

    const auto bonus = config->Bonuses()->Get("b2");
    EXPECT_EQ(bonus->Type(), BoostType::PowerAll);
    EXPECT_EQ(bonus->Duration(), 30);
    EXPECT_EQ(bonus->Value(), 1);

    const auto prize = config->Wheel()->Get("w1");
    EXPECT_EQ(prize->Type(), BoostType::Gems);
    EXPECT_EQ(prize->Power(), 10);

    const auto pack = config->IAPs()->Get("pack.small");
    EXPECT_EQ(pack->Gems(), 100);
    EXPECT_DOUBLE_EQ(pack->Price(), 0.99);

    // Fatal, because the indexing that follows needs three items. Both NoAds entries survive, the
    // later one with its own value 3: repeats are neither merged nor rejected.
    ASSERT_EQ(config->Subscription()->Count(), 3);
    EXPECT_EQ(config->Subscription()->Items()[0].Type(), BoostType::NoAds);
    EXPECT_EQ(config->Subscription()->Items()[1].Value(), 2);
    EXPECT_EQ(config->Subscription()->Items()[2].Type(), BoostType::NoAds);
    EXPECT_EQ(config->Subscription()->Items()[2].Value(), 3);
}

// Each case takes a new summary, damages one table and expects the exact message. The location and
// miner cases use a free key and a free order or level, so the repeated name is the only clash and
// the id check is the one that must answer.
TEST(ConfigHelperTest, RepeatedIdsFailWithTheRepositoryMessage) {
    struct Case {
        const char* name;
        void (*spoil)(ConfigSummary&);
        const char* message;
    };
    const Case cases[] = {
        {"upgrade", [](ConfigSummary& s) { s.Upgrades->push_back(s.Upgrades->front()); },
         "Element with id u1 is already added to repository"},
        {"mission", [](ConfigSummary& s) { s.Missions->push_back(s.Missions->front()); },
         "Element with id 12 is already added to repository"},
        {"location name", [](ConfigSummary& s) { s.Locations->Set(5, Location(3, "cave")); },
         "Element with id cave is already added to repository"},
        {"miner item", [](ConfigSummary& s) { s.Miners->Set(4, Miner(4, "m2", 1.0)); },
         "Element with id m2 is already added to repository"},
        {"wheel", [](ConfigSummary& s) { s.Wheel->push_back(s.Wheel->back()); },
         "Element with id w2 is already added to repository"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto summary = Summary();
        c.spoil(summary);
        try {
            ConfigHelper::GetConfig(summary);
            // Reached only when GetConfig did not throw; without it a missing exception would let
            // the case pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// In the first two cases the names and map keys are unique and only Order or Level repeats, so the
// failure must come from the level and not from the id.
TEST(ConfigHelperTest, RepeatedLevelsAndMissingSectionsFail) {
    auto repeatedOrder = Summary();
    repeatedOrder.Locations->Set(5, Location(1, "desert"));
    EXPECT_THROW(ConfigHelper::GetConfig(repeatedOrder), std::invalid_argument);

    auto repeatedLevel = Summary();
    repeatedLevel.Miners->Set(7, Miner(2, "other", 1.0));
    EXPECT_THROW(ConfigHelper::GetConfig(repeatedLevel), std::invalid_argument);

    // A missing section is refused, which differs from an empty one: the JSON test maps empty
    // Upgrades and Wheel lists without an error.
    auto noUpgrades = Summary();
    noUpgrades.Upgrades.reset();
    EXPECT_THROW(ConfigHelper::GetConfig(noUpgrades), std::invalid_argument);

    auto noWheel = Summary();
    noWheel.Wheel.reset();
    EXPECT_THROW(ConfigHelper::GetConfig(noWheel), std::invalid_argument);
    auto noConstants = Summary();
    noConstants.Config.reset();
    EXPECT_THROW(ConfigHelper::GetConfig(noConstants), std::invalid_argument);
}

// The text carries ClickSpeedUp 9 and RandomBoxChance 50, yet the config must answer 1 and 10,
// since the mapping fixes both. It also covers two ways of giving no bonus, null for miner a and
// no member at all for b; both become 0.0.
TEST(ConfigHelperTest, ReadsFromJsonWhateverTheAnswerSaysOfTheFixedValues) {
    const char* text = R"({
        "Config": {"FreeGemsCooldown": 60, "FreeGems": 1, "WheelGemsCost": 2, "OfflineIncomeMultiplier": 2,
                   "OfflineTimeLimit": 100, "ReferralReward": 3, "BalanceUnlockLevel": 4},
        "Miners": {"1": {"Level": 1, "Item": "a", "Earning": 1, "Price": 0.0, "PriceMultiplier": 1.5,
                         "PriceInGems": 1, "Bonus": null, "UnlockLevel": 1, "UnlockLevelAds": 1, "UnlockLevelGems": 1},
                   "2": {"Level": 2, "Item": "b", "Earning": 2, "Price": 10.0, "PriceMultiplier": 1.5,
                         "PriceInGems": 2, "UnlockLevel": 1, "UnlockLevelAds": 1, "UnlockLevelGems": 1}},
        "Locations": {"1": {"Order": 1, "Name": "first", "PoweredCellCount": 4, "DeckWidth": 2, "DeckHeight": 2,
                            "MaxMinerLevel": 5, "MinerLevelSpawn": 1, "SpawnDelaySeconds": 10, "ClickSpeedUp": 9,
                            "Price": 0, "MinerLevelRequired": 0}},
        "Upgrades": [], "Missions": [{"Id": 3, "Type": 1, "Level": 2, "Value": 1, "Reward": 1, "Currency": 1}],
        "Bonuses": [], "Wheel": [], "IAPs": [], "Subscription": [], "RandomBoxChance": 50
    })";
    const auto summary = Orvel::Core::Network::Json::Parse<ConfigSummary>(text);
    // The value is dereferenced next, so a parse error must stop the test here, with its text
    // printed.
    ASSERT_TRUE(summary.Ok()) << summary.Error();

    const auto config = ConfigHelper::GetConfig(*summary.Value());

    EXPECT_EQ(config->Locations()->GetLocation(1)->ClickSpeedUp(), 1);
    EXPECT_EQ(config->Miners()->RandomBoxChance(), 10);
    EXPECT_DOUBLE_EQ(config->Miners()->Get("a")->Bonus(), 0.0);
    EXPECT_DOUBLE_EQ(config->Miners()->Get("b")->Bonus(), 0.0);
    EXPECT_EQ(Ids(*config->Shop()), (std::vector<std::string>{"b"}));
    EXPECT_EQ(config->Missions()->Get("3")->Type(), MissionType::PlugIn);
}

} // namespace
