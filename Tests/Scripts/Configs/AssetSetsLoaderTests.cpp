/*
 * Checks the loader that turns a JSON description into sprites and the lists that use them. One
 * test loads the shipped file and holds it against the fixture configuration, so that game data
 * does not refer to missing art. The others parse a small text kept here: as it stands, with a
 * sprite that has a border, and with one fault at a time. Faulty input must end in a runtime error
 * that names the file and the place.
 */
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Scripts/Configs/AssetSetsLoader.h"
#include "Scripts/GameCore/Data/BonusNames.h"
#include "Tests/Support/Fixtures.h"

namespace Configs {
namespace {

using Orvel::Core::State::Enums::MinerSource;

// Built from the source directory given at compile time, so the test does not depend on the
// working directory.
const std::string ShippedFile = std::string(ORVEL_SOURCE_DIR) + "/Assets/Data/AssetSets.json";

TEST(AssetSetsLoaderTest, TheShippedSetsCoverEveryKeyOfTheFixtureConfiguration) {
    const AssetSets sets = LoadAssetSets(ShippedFile);
    const auto config = nlohmann::json::parse(Tests::Support::ReadFixture("ConfigSummary.json"));

    std::set<int> minerLevels;
    for (const auto& miner : sets.MiningDeviceDatas->MiningDeviceDatas) {
        EXPECT_NE(miner.Sprite, nullptr);
        EXPECT_NE(miner.SpriteWithOutline, nullptr);
        minerLevels.insert(miner.Level);
    }
    // The check runs one way: each configured miner level needs an entry, while extra entries in
    // the file pass. Miners are matched by their Level field and locations by their numeric key.
    for (const auto& [key, miner] : config["Miners"].items()) {
        EXPECT_TRUE(minerLevels.count(miner["Level"].get<int>())) << "miner level " << key;
    }
    std::set<int> locationLevels;
    for (const auto& location : sets.Locations->LocationDatas) {
        locationLevels.insert(location.Level);
    }
    for (const auto& [key, location] : config["Locations"].items()) {
        EXPECT_TRUE(locationLevels.count(std::stoi(key))) << "location level " << key;
    }
    for (const auto id : {GameCore::Data::BonusNames::Chip, GameCore::Data::BonusNames::Flash,
                          GameCore::Data::BonusNames::Miners, GameCore::Data::BonusNames::Power,
                          GameCore::Data::BonusNames::Wallet}) {
        const FlyingBonusData* bonus = (*sets.FlyingBonuses)[std::string(id)];
        // Stops the test here, because the next lines dereference the pointer.
        ASSERT_NE(bonus, nullptr) << id;
        EXPECT_NE(bonus->Sprite, nullptr);
        EXPECT_GT(bonus->TimeToFLyBetweenSides, 0.0f);
    }
    EXPECT_EQ(sets.Upgrades->Upgrades.size(), config["Upgrades"].size());
    ASSERT_EQ(sets.WheelRewards->Rewards.size(), config["Wheel"].size());
    for (std::size_t i = 0; i < sets.WheelRewards->Rewards.size(); ++i) {
        // Rewards are tied to the wheel by position, so each Id must equal its index in the list.
        EXPECT_EQ(sets.WheelRewards->Rewards[i].Id, static_cast<int>(i));
        EXPECT_FALSE(sets.WheelRewards->Rewards[i].Description.empty());
    }
    std::set<MinerSource> sources;
    for (const auto& box : sets.MiningDeviceBoxes->MiningDeviceBoxSprites) {
        sources.insert(box.Type);
    }
    // Compared as a whole set, so a box for a further source, such as RandomOpened, would fail
    // this test as well as a missing one.
    EXPECT_EQ(sources, (std::set<MinerSource>{MinerSource::Common, MinerSource::Random, MinerSource::Shop}));
}

// The smallest text that uses each list, with levels out of order, null sprites and a name used
// several times. The tests below replace exact pieces of it, spaces included, so a change of
// formatting here breaks them.
const char* const SmallSets = R"({
  "Sprites": {
    "dot": {"Texture": "shape:circle", "Width": 64, "Height": 64},
    "art": {"Texture": "Sprites/miner.png", "Width": 128, "Height": 96},
    "frame": {"Texture": "Art/UI/panel.svg", "Width": 128, "Height": 128, "Border": [40, 30, 20, 10.5]}
  },
  "MiningDeviceDatas": [{"Level": 2, "Sprite": "dot", "SpriteWithOutline": null},
                        {"Level": 1, "Sprite": "art", "SpriteWithOutline": "dot"}],
  "MiningDeviceBoxSprites": [{"Type": "RandomOpened", "Sprite": "dot"}],
  "LocationDatas": [],
  "FlyingBonuses": [{"Id": "chip", "Sprite": "dot", "NumOfBouncesToDestroy": 2, "TimeToFLyBetweenSides": 3.5}],
  "Upgrades": [{"Sprite": "art"}],
  "Rewards": [{"Id": 0, "Sprite": null, "Description": "5 gems"}]
})";

// Sprites are compared by address: each use of the name "dot" must give the same object. Level 2
// stays ahead of level 1 because lists are not sorted, and a null sprite is accepted.
TEST(AssetSetsLoaderTest, ListsKeepTheirOrderAndANameMakesOneSharedSprite) {
    const AssetSets sets = ParseAssetSets(SmallSets);
    const auto& miners = sets.MiningDeviceDatas->MiningDeviceDatas;
    ASSERT_EQ(miners.size(), 2u);
    EXPECT_EQ(miners[0].Level, 2);
    EXPECT_EQ(miners[0].SpriteWithOutline, nullptr);
    EXPECT_EQ(miners[0].Sprite, miners[1].SpriteWithOutline) << "one sprite per name";
    EXPECT_EQ(miners[1].Sprite->texture->path, "Sprites/miner.png");
    EXPECT_EQ(miners[1].Sprite->texture->width, 128);
    EXPECT_EQ(sets.MiningDeviceBoxes->MiningDeviceBoxSprites[0].Type, MinerSource::RandomOpened);
    EXPECT_FLOAT_EQ(sets.FlyingBonuses->FlyingBonuses[0].TimeToFLyBetweenSides, 3.5f);
    EXPECT_EQ(sets.WheelRewards->Rewards[0].Sprite, nullptr);
    EXPECT_EQ(sets.Upgrades->Upgrades[0].Sprite, miners[1].Sprite);
    EXPECT_TRUE(miners[1].Sprite->border.IsEmpty()) << "no border unless given";
}

TEST(AssetSetsLoaderTest, ASpriteMayGiveTheBorderThatASlicedImageKeeps) {
    std::string text = SmallSets;
    // In the small text no list uses "frame", so the upgrade is pointed at it to make the sprite
    // reachable. The four border numbers are read as left, bottom, right and top.
    const std::string upgrade = R"("Upgrades": [{"Sprite": "art"}])";
    text.replace(text.find(upgrade), upgrade.size(), R"("Upgrades": [{"Sprite": "frame"}])");
    const AssetSets sets = ParseAssetSets(text);
    const auto& frame = *sets.Upgrades->Upgrades[0].Sprite;
    EXPECT_EQ(frame.texture->path, "Art/UI/panel.svg");
    EXPECT_FLOAT_EQ(frame.border.left, 40.0f);
    EXPECT_FLOAT_EQ(frame.border.bottom, 30.0f);
    EXPECT_FLOAT_EQ(frame.border.right, 20.0f);
    EXPECT_FLOAT_EQ(frame.border.top, 10.5f);
}

// Each case makes one replacement in the valid text, at the first place where the piece occurs.
// "Width": 128, for example, hits the "art" sprite and not "frame".
TEST(AssetSetsLoaderTest, BrokenDataIsRefusedWithItsPlace) {
    struct BrokenCase {
        std::string from;
        std::string to;
        std::string message;
    };
    // The two huge levels are 2^32 and 2^64 - 1, which cut down to 32 bits would become 0 and -1;
    // they must be refused, not wrapped. 1e400 exceeds a double and already fails in the JSON
    // parser. Texture paths that climb upwards or start at the root are rejected, as are a zero
    // width, a zero flight time and a negative border.
    const BrokenCase cases[] = {
        {R"("Sprite": "art"}],)", R"("Sprite": "nothing"}],)", "unknown sprite \"nothing\""},
        {R"("Level": 2,)", R"("Level": "2",)", "MiningDeviceDatas[0]"},
        {R"("Level": 2,)", R"("Level": 4294967296,)", "out of range"},
        {R"("Level": 2,)", R"("Level": 18446744073709551615,)", "out of range"},
        {R"("Width": 128,)", R"("Width": 1e400,)", "not valid JSON"},
        {R"("Type": "RandomOpened")", R"("Type": "Gift")", "unknown miner source"},
        {"Sprites/miner.png", "../../etc/passwd", "texture path"},
        {"Sprites/miner.png", "/etc/passwd", "texture path"},
        {R"("Width": 128,)", R"("Width": 0,)", "positive"},
        {"[40, 30, 20, 10.5]", "[40, 30, 20]", "\"Border\""},
        {"[40, 30, 20, 10.5]", "[40, -1, 20, 10]", "\"Border\""},
        {"[40, 30, 20, 10.5]", "[40, \"30\", 20, 10]", "\"Border\""},
        {R"("TimeToFLyBetweenSides": 3.5)", R"("TimeToFLyBetweenSides": 0)", "FlyingBonuses[0]"},
        {R"("Upgrades": [{"Sprite": "art"}],)", "", "missing \"Upgrades\""},
        {R"("Description": "5 gems")", R"("Description": 5)", "Rewards[0]"},
        {"\"LocationDatas\": [],", "\"LocationDatas\": [}", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string text = SmallSets;
        const auto at = text.find(c.from);
        // Guards the case itself: if the piece were no longer in the small text, there would be
        // nothing to break.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        try {
            ParseAssetSets(text, "broken.json");
            // Reached only when the parser accepts the broken text. It records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
    // A file that does not exist gives the same kind of error as broken content, so callers need a
    // single handler.
    EXPECT_THROW(LoadAssetSets(std::string(ORVEL_SOURCE_DIR) + "/Assets/Data/NoSuchFile.json"), std::runtime_error);
}

} // namespace
} // namespace Configs
