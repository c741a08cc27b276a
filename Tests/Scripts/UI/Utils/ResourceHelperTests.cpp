/*
 * Looks up sprites, texts and bonus records through a helper built over six configuration sets,
 * and checks which entry is found and what comes back when none is. The fixture fills the sets
 * after the helper has been constructed and shares them with it, so lookups read their current
 * contents. Several sets hold a second entry under a used key, which makes a lookup that takes the
 * last match fail. Upgrades have no key and go by list position.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"
#include "Scripts/UI/Utils/ResourceHelper.h"

namespace UI::Utils {
namespace {

using Orvel::Core::State::Enums::MinerSource;
using Platform::UI::SpritePtr;

// Makes a new object at each call. The tests compare the shared pointers, so two sprites of the
// same name would not count as equal.
SpritePtr MakeSprite(const std::string& name) {
    return std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{name, nullptr, {}});
}

class ResourceHelperTest : public ::testing::Test {
protected:
    ResourceHelperTest() {
        // The console switch outlives the fixture, so the destructor turns it back on for the
        // tests that follow.
        Platform::Log::SetConsoleEnabled(false);
        // The third entry repeats level 1 with another icon and no powered sprite. A lookup that
        // took the last match would return "late 1" or null instead of icon1 and powered1.
        miners->MiningDeviceDatas = {{1, icon1, powered1}, {2, icon2, powered2}, {1, MakeSprite("late 1"), nullptr}};
        // Random appears twice for the same reason. RandomOpened has no entry, so its icon has to
        // come from the Random one.
        boxes->MiningDeviceBoxSprites = {{MinerSource::Common, common}, {MinerSource::Random, random},
                                         {MinerSource::Shop, shop}, {MinerSource::Random, MakeSprite("late random")}};
        locations->LocationDatas = {{1, location1}, {2, location2}};
        // The second chip differs in each value, 9 bounces against 3 and 9.0 against 4.0, so the
        // record test shows which of the two was taken.
        bonuses->FlyingBonuses = {{"chip", chip, 3, 4.0f}, {"wallet", wallet, 2, 3.0f}, {"chip", nullptr, 9, 9.0f}};
        wheel->Rewards = {{0, prize0, "5 gems"}, {1, prize1, "Money"}, {0, nullptr, "late"}};
        upgrades->Upgrades = {{upgrade0}, {upgrade1}};
    }
    ~ResourceHelperTest() override { Platform::Log::SetConsoleEnabled(true); }

    SpritePtr icon1 = MakeSprite("miner 1"), powered1 = MakeSprite("miner 1 powered");
    SpritePtr icon2 = MakeSprite("miner 2"), powered2 = MakeSprite("miner 2 powered");
    SpritePtr common = MakeSprite("common box"), random = MakeSprite("random box"), shop = MakeSprite("shop box");
    SpritePtr location1 = MakeSprite("location 1"), location2 = MakeSprite("location 2");
    SpritePtr chip = MakeSprite("chip"), wallet = MakeSprite("wallet");
    SpritePtr prize0 = MakeSprite("prize 0"), prize1 = MakeSprite("prize 1");
    SpritePtr upgrade0 = MakeSprite("upgrade 0"), upgrade1 = MakeSprite("upgrade 1");

    // The tests keep these pointers to edit a set after the helper was built, by replacing or
    // clearing its list.
    std::shared_ptr<Configs::SetOfMiningDeviceDatas> miners = std::make_shared<Configs::SetOfMiningDeviceDatas>();
    std::shared_ptr<Configs::SetOfMiningDeviceBoxes> boxes = std::make_shared<Configs::SetOfMiningDeviceBoxes>();
    std::shared_ptr<Configs::SetOfLocations> locations = std::make_shared<Configs::SetOfLocations>();
    std::shared_ptr<Configs::SetOfFlyingBonuses> bonuses = std::make_shared<Configs::SetOfFlyingBonuses>();
    std::shared_ptr<Configs::SetOfWheelRewards> wheel = std::make_shared<Configs::SetOfWheelRewards>();
    std::shared_ptr<Configs::SetOfUpgrades> upgrades = std::make_shared<Configs::SetOfUpgrades>();
    // Declared last because members are initialised in declaration order: the six sets must exist
    // before they are passed in. They are still empty at that moment.
    ResourceHelper helper{miners, boxes, locations, bonuses, wheel, upgrades};
};

TEST_F(ResourceHelperTest, EachLookupFindsTheFirstEntryWithItsKey) {
    EXPECT_EQ(helper.GetNormalIconByLevel(1), icon1);
    EXPECT_EQ(helper.GetPoweredIconByLevel(1), powered1);
    EXPECT_EQ(helper.GetNormalIconByLevel(2), icon2);
    EXPECT_EQ(helper.GetPoweredIconByLevel(2), powered2);
    EXPECT_EQ(helper.GetLocationImageByLevel(2), location2);
    EXPECT_EQ(helper.GetBonusIconByType("chip"), chip);
    const auto chipData = helper.GetBonusDataById("chip");
    // An assertion that ends the test, since the next lines dereference the optional.
    ASSERT_TRUE(chipData.has_value());
    EXPECT_EQ(chipData->NumOfBouncesToDestroy, 3);
    EXPECT_FLOAT_EQ(chipData->TimeToFLyBetweenSides, 4.0f);
    EXPECT_EQ(helper.GetWheelRewardIcon(0), prize0);
    EXPECT_EQ(helper.GetWheelRewardDescription(0), "5 gems");
    EXPECT_EQ(helper.GetWheelRewardDescription(1), "Money");
}

TEST_F(ResourceHelperTest, BoxIconsFollowTheSourceWithOpenedRandomAsRandomAndNoneWithout) {
    EXPECT_EQ(helper.GetBoxIconByType(MinerSource::Common), common);
    EXPECT_EQ(helper.GetBoxIconByType(MinerSource::Random), random);
    EXPECT_EQ(helper.GetBoxIconByType(MinerSource::Shop), shop);
    EXPECT_EQ(helper.GetBoxIconByType(MinerSource::RandomOpened), random);
    // None maps to no sprite, even though the set is filled.
    EXPECT_EQ(helper.GetBoxIconByType(MinerSource::None), nullptr);
}

TEST_F(ResourceHelperTest, UpgradeIconsGoByListPosition) {
    EXPECT_EQ(helper.GetUpgradeIcon(0), upgrade0);
    EXPECT_EQ(helper.GetUpgradeIcon(1), upgrade1);
    // Swaps the two entries in the shared set after construction. A helper with its own copy would
    // still give upgrade0 at position 0.
    upgrades->Upgrades = {{upgrade1}, {upgrade0}};
    EXPECT_EQ(helper.GetUpgradeIcon(0), upgrade1) << "the sets are read live, not copied";
}

TEST_F(ResourceHelperTest, MissingEntriesGiveNoSpriteNoTextAndNoRecord) {
    // Must exist before the lookups, since the last check searches for a message logged by the
    // first of them.
    Platform::LogCapture capture;
    EXPECT_EQ(helper.GetNormalIconByLevel(99), nullptr);
    EXPECT_EQ(helper.GetPoweredIconByLevel(0), nullptr);
    EXPECT_EQ(helper.GetLocationImageByLevel(8), nullptr);
    EXPECT_EQ(helper.GetBonusIconByType("flash"), nullptr);
    EXPECT_FALSE(helper.GetBonusDataById("flash").has_value());
    EXPECT_FALSE(helper.GetBonusDataById("CHIP").has_value()) << "ids compare by ordinal";
    EXPECT_EQ(helper.GetWheelRewardIcon(7), nullptr);
    // A missing description is an empty string, while missing sprites are null and a missing bonus
    // is an empty optional.
    EXPECT_EQ(helper.GetWheelRewardDescription(-1), "");
    // Two upgrades are authored, so 2 is the first position past the end; -1 tests the other side
    // of the range.
    EXPECT_EQ(helper.GetUpgradeIcon(2), nullptr);
    EXPECT_EQ(helper.GetUpgradeIcon(-1), nullptr);
    // An empty set is handled like a missing key: the lookup gives null although Shop had an icon
    // before.
    boxes->MiningDeviceBoxSprites.clear();
    EXPECT_EQ(helper.GetBoxIconByType(MinerSource::Shop), nullptr);
    EXPECT_TRUE(capture.Contains("miner level 99")) << "a missing authored asset is logged";
}

// Only the box set is null here; one missing set is enough to make the constructor throw.
TEST(ResourceHelperConstructionTest, EverySetIsRequired) {
    auto miners = std::make_shared<Configs::SetOfMiningDeviceDatas>();
    EXPECT_THROW(ResourceHelper(miners, nullptr, std::make_shared<Configs::SetOfLocations>(),
                                std::make_shared<Configs::SetOfFlyingBonuses>(),
                                std::make_shared<Configs::SetOfWheelRewards>(), std::make_shared<Configs::SetOfUpgrades>()),
                 std::invalid_argument);
}

} // namespace
} // namespace UI::Utils
