/*
 * Checks the configuration tables on their own, with small tables built by hand. Locations and
 * miners are looked up in two steps, from level to id and from id to item, so the level map and
 * the added items must agree. The subscription table is a plain ordered list instead.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"

namespace {

using namespace Orvel::Core::State::Config;
using Orvel::Core::State::Data::BoostType;

// The map only links levels to ids; the items are added separately under those same ids. The mine
// has width 4 and height 5, hence 20 slots.
std::shared_ptr<LocationConfig> TwoLocations() {
    Common::Utils::OrderedMap<std::int32_t, std::string> byLevel;
    byLevel.Add(1, "mine");
    byLevel.Add(2, "cave");
    auto locations = std::make_shared<LocationConfig>(std::move(byLevel));
    locations->Add(std::make_shared<LocationConfigItem>("mine", 8, 4, 5, 10, 1, 30, 1, 0.0, 1));
    locations->Add(std::make_shared<LocationConfigItem>("cave", 12, 5, 6, 15, 2, 25, 1, 500.0, 5));
    return locations;
}

TEST(GameConfigTest, LocationsAreFoundByLevelAndTotalSlotsIsWidthTimesHeight) {
    auto locations = TwoLocations();
    EXPECT_EQ(locations->GetLocation(1)->Id(), "mine");
    EXPECT_EQ(locations->GetLocation(2)->Id(), "cave");
    EXPECT_EQ(locations->GetLocation(1)->TotalSlots(), 20);
    EXPECT_EQ(locations->GetLocation(1)->Width(), 4);
    EXPECT_TRUE(locations->HasLocation(2));
    EXPECT_FALSE(locations->HasLocation(3));
    // An unmapped level raises std::out_of_range, whereas an unknown id raises GameException.
    EXPECT_THROW(locations->GetLocation(3), std::out_of_range);
}

TEST(GameConfigTest, MinersAreFoundByLevelAndKeepTheSinglePrecisionMultiplier) {
    Common::Utils::OrderedMap<std::int32_t, std::string> byLevel;
    byLevel.Add(3, "m3");
    MinerConfig miners(std::move(byLevel), 10);
    miners.Add(std::make_shared<MinerConfigItem>("m3", 3, 2.5, 100.0, 1.1f, 4, 0.0));
    EXPECT_EQ(miners.GetMiner(3), "m3");
    EXPECT_EQ(miners.Get(miners.GetMiner(3))->Level(), 3);
    // The float 1.1f is widened exactly, so storing the multiplier as a double 1.1 would fail
    // here.
    EXPECT_EQ(static_cast<double>(miners.Get("m3")->PriceMultiplier()), 1.10000002384185791015625);
    EXPECT_EQ(miners.RandomBoxChance(), 10);
    EXPECT_THROW(miners.GetMiner(4), std::out_of_range);
    try {
        miners.Get("m4");
        FAIL();
    } catch (const Common::Utils::GameException& e) {
        EXPECT_STREQ(e.what(), "Element with id m4 was not found in repository");
    }
}

// PowerUp appears twice with values 2 and 3; a container keyed by type would lose one of them or
// the order.
TEST(GameConfigTest, SubscriptionKeepsOrderAndRepeatedTypes) {
    SubscriptionConfig subscription;
    subscription.Add({BoostType::PowerUp, 2});
    subscription.Add({BoostType::NoAds, 1});
    subscription.Add({BoostType::PowerUp, 3});
    std::vector<std::int32_t> values;
    for (const SubscriptionConfigItem& item : subscription) {
        values.push_back(item.Value());
    }
    EXPECT_EQ(values, (std::vector<std::int32_t>{2, 1, 3}));
    EXPECT_EQ(subscription.Count(), 3);
}

} // namespace
