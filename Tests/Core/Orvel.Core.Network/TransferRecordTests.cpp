/*
 * Checks how JSON answers become typed transfer records, first with small inline documents and
 * then with the two shared fixtures. The inline cases fix the parser's rules: absent members take
 * defaults or stay empty, names match in either case, unknown enum codes survive, and a bad nested
 * value fails the whole parse with a path to it. The fixture cases check that the sample data
 * parses and that the configuration tables obey the relations the game relies on. Each test parses
 * its own input, so none depends on another or on their order.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Orvel.Core.Network/Data/GameCoreResponse.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Data/LoginData.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Tests/Support/Fixtures.h"

namespace {

using namespace Orvel::Core::Network;
using Json::Parse;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Enums::MinerSource;

TEST(GameCoreResponseTest, AnAnswerWithoutCollectionsParsesWithThemEmpty) {
    auto result = Parse<Data::GameCoreResponse>(
        R"({"Time": 639339264000000001, "Success": true, "Gems": 3, "Location": 2, "BoxUnlockTime": 639339264100000000})");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const auto& answer = *result.Value();
    // The final 1 matters: doubles of this size are 128 apart, so a parser that went through
    // double would return a value ending in 000.
    EXPECT_EQ(answer.Time, 639339264000000001);
    EXPECT_TRUE(answer.Success);
    EXPECT_EQ(answer.Money, 0.0);
    EXPECT_EQ(answer.Gems, 3);
    EXPECT_EQ(answer.Location, 2);
    EXPECT_EQ(answer.BoxUnlockTime, 639339264100000000);
    // A missing collection is an empty optional, not a collection with no entries, so callers must
    // test it before dereferencing. Missing numbers such as Money simply become 0.
    EXPECT_FALSE(answer.MinerShop.has_value());
    EXPECT_FALSE(answer.AddedMiners.has_value());
    EXPECT_FALSE(answer.AddedBoosts.has_value());
}

TEST(GameCoreResponseTest, ReadsGrantsAndKeepsUnknownCodes) {
    auto result = Parse<Data::GameCoreResponse>(R"({
        "Money": 12.5, "MinerShop": {"3": 2, "1": 1},
        "AddedMiners": [{"Config": "miner_03", "Slot": 4, "Source": -1}, {"config": "miner_01", "slot": 0, "source": 7}],
        "AddedBoosts": [{"Type": 1, "Duration": 60, "Power": 2}, {"Type": 99}]})");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const auto& answer = *result.Value();
    // Collects the keys in iteration order. The expected 3 then 1 shows that the map keeps the
    // order of the document and does not sort.
    std::vector<std::int32_t> levels;
    for (const auto& [level, count] : *answer.MinerShop) {
        levels.push_back(level);
    }
    EXPECT_EQ(levels, (std::vector<std::int32_t>{3, 1}));
    // ASSERT stops the test here if the size is wrong, before the elements are indexed.
    ASSERT_EQ(answer.AddedMiners->size(), 2u);
    EXPECT_EQ((*answer.AddedMiners)[0].Config, "miner_03");
    EXPECT_EQ((*answer.AddedMiners)[0].Source, MinerSource::None);
    // The second grant spells its members in lower case, so this also shows that name matching
    // ignores case.
    EXPECT_EQ((*answer.AddedMiners)[1].Config, "miner_01");
    // Codes without a named value are kept as their raw number, not rejected or replaced by None,
    // so code that switches on these enums has to cope with other values.
    EXPECT_EQ(static_cast<int>((*answer.AddedMiners)[1].Source), 7);
    ASSERT_EQ(answer.AddedBoosts->size(), 2u);
    EXPECT_EQ((*answer.AddedBoosts)[0].Type, BoostType::PowerUp);
    EXPECT_EQ(static_cast<int>((*answer.AddedBoosts)[1].Type), 99);
    EXPECT_EQ((*answer.AddedBoosts)[1].Duration, 0);
}

TEST(GameCoreResponseTest, AMalformedGrantFailsTheWholeAnswer) {
    auto result = Parse<Data::GameCoreResponse>(R"({"AddedMiners": [{"Config": "m", "Slot": 2.5}]})");
    ASSERT_FALSE(result.Ok());
    // The path starts at $ for the root, then adds member names and zero-based indexes, so it
    // names the exact value. The valid Config beside it is not returned, because one failure
    // discards the whole answer.
    EXPECT_EQ(result.Error(), "$.AddedMiners[0].Slot: expected an integer, got a number with a fraction or exponent");
}

TEST(SpinResponseTest, ParsesTheAnswerMembersAndTheResult) {
    auto result = Parse<Data::SpinResponse>(R"({"Money": 5, "Gems": 9, "SpinResult": "wheel_gems_big", "AddedBoosts": []})");
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value()->Money, 5.0);
    EXPECT_EQ(result.Value()->Gems, 9);
    EXPECT_EQ(result.Value()->SpinResult, "wheel_gems_big");
    // An empty array gives a present but empty list, unlike an absent member, which gives no list
    // at all.
    ASSERT_TRUE(result.Value()->AddedBoosts.has_value());
    EXPECT_TRUE(result.Value()->AddedBoosts->empty());
}

TEST(LoginDataTest, EmailMayBeNull) {
    auto result = Parse<Data::LoginData>(R"({"Token": "abc", "Email": null})");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.Value()->Token, "abc");
    // A null is accepted for an optional member and reads the same as leaving it out.
    EXPECT_FALSE(result.Value()->Email.has_value());
    auto linked = Parse<Data::LoginData>(R"({"token": "abc", "email": "a@b.c"})");
    ASSERT_TRUE(linked.Ok());
    EXPECT_EQ(linked.Value()->Email, "a@b.c");
}

TEST(GameStateTest, NullAndAbsentPartsStayEmpty) {
    auto result = Parse<Data::GameState>(R"({"Player": null, "Miners": {"Miners": null, "MaxLevelAchieved": 4},
        "Missions": {"Stats": {"2": 1}}})");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const auto& state = *result.Value();
    // Player is null and Slots is absent, and both end as empty optionals; the absent Time falls
    // back to 0. A null inner map does not affect its neighbours, so MaxLevelAchieved is still
    // read.
    EXPECT_EQ(state.Time, 0);
    EXPECT_FALSE(state.Player.has_value());
    EXPECT_FALSE(state.Slots.has_value());
    ASSERT_TRUE(state.Miners.has_value());
    EXPECT_FALSE(state.Miners->Miners.has_value());
    EXPECT_EQ(state.Miners->MaxLevelAchieved, 4);
    ASSERT_TRUE(state.Missions.has_value());
    EXPECT_TRUE(state.Missions->Stats.has_value());
    EXPECT_FALSE(state.Missions->Collected.has_value());
}

TEST(GameStateTest, ASlotKeyThatIsNotAnIntegerFails) {
    // JSON object keys are text and are converted to integers for this map. The valid "0" does not
    // save the document once "a1" fails.
    auto result = Parse<Data::GameState>(R"({"Miners": {"Miners": {"0": 1, "a1": 2}}})");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), "$.Miners.Miners.a1: map key \"a1\" is not a decimal integer in range");
}

TEST(FixtureTest, TheGameStateFixtureParses) {
    auto result = Parse<Data::GameState>(Tests::Support::ReadFixture("GameState.json"));
    ASSERT_TRUE(result.Ok()) << result.Error();
    const auto& state = *result.Value();
    EXPECT_EQ(state.Time, 639339264000000000);
    EXPECT_EQ(state.ReferralCode, "ORV3LX9");
    EXPECT_EQ(state.Slots->Level, 3);
    // Counts every slot entry, including those with level 0 for an empty slot, so this is the
    // field's size and not its number of miners.
    EXPECT_EQ(state.Miners->Miners->Count(), 20u);
    EXPECT_EQ(state.Miners->MaxLevelAchieved, 13);
    EXPECT_EQ(state.Bonuses->Bonuses->size(), 3u);
    EXPECT_EQ(state.Missions->Collected->size(), 2u);
}

TEST(FixtureTest, TheConfigurationFixtureParsesWithEveryTableFilled) {
    auto result = Parse<Helpers::ConfigSummary>(Tests::Support::ReadFixture("ConfigSummary.json"));
    ASSERT_TRUE(result.Ok()) << result.Error();
    const auto& config = *result.Value();
    EXPECT_EQ(config.Config->OfflineTimeLimit, 7200);
    // Lower bounds, so adding locations or miners to the fixture does not break the test.
    EXPECT_GE(config.Locations->Count(), 6u);
    EXPECT_GE(config.Miners->Count(), 40u);
    const auto& first = *config.Miners->Find(1);
    EXPECT_FALSE(first.Bonus.has_value());
    // The f suffix is needed: 1.09 has no exact binary form, so its float and double values differ
    // and an exact comparison with the double would fail.
    EXPECT_EQ(first.PriceMultiplier, 1.09f);
    // The flying-bonus table holds the five bonuses the game knows, no more.
    std::vector<std::string> bonusIds;
    for (const auto& bonus : *config.Bonuses) {
        // A bonus without an Id still adds an entry, so it makes the comparison below fail instead
        // of being passed over. Sorting makes the order in the fixture irrelevant.
        bonusIds.push_back(bonus.Id.value_or(""));
    }
    std::sort(bonusIds.begin(), bonusIds.end());
    EXPECT_EQ(bonusIds, (std::vector<std::string>{"chip", "flash", "miners", "power", "wallet"}));
    // Upgrades are sold for gems and advertisements: the rules never run one priced in money.
    bool everyCurrency[3] = {};
    for (const auto& upgrade : *config.Upgrades) {
        everyCurrency[static_cast<int>(upgrade.Currency)] = true;
    }
    EXPECT_FALSE(everyCurrency[0]);
    EXPECT_TRUE(everyCurrency[1] && everyCurrency[2]);
    // A miner is offered for gems, then for an advertisement, then for money as the highest level
    // rises.
    for (const auto& [level, miner] : *config.Miners) {
        // Both comparisons are strict, so the three levels must all differ. Miner 12, for example,
        // has 12, 13 and 14.
        EXPECT_LT(miner.UnlockLevelGems, miner.UnlockLevelAds) << "miner " << level;
        EXPECT_LT(miner.UnlockLevelAds, miner.UnlockLevel) << "miner " << level;
    }
    // Mission rewards are paid in gems, each less than the smallest gem pack sells.
    ASSERT_FALSE(config.IAPs->empty());
    std::int32_t smallestPack = std::numeric_limits<std::int32_t>::max();
    for (const auto& pack : *config.IAPs) {
        smallestPack = std::min(smallestPack, pack.Gems);
    }
    // The loop would pass without checking anything if the table were empty.
    EXPECT_FALSE(config.Missions->empty());
    for (const auto& mission : *config.Missions) {
        EXPECT_EQ(mission.Currency, Orvel::Core::State::Data::Currency::Gems) << "mission " << mission.Id;
        EXPECT_GT(mission.Reward, 0) << "mission " << mission.Id;
        EXPECT_LT(mission.Reward, smallestPack) << "mission " << mission.Id;
    }
    EXPECT_FALSE(config.Wheel->empty());
    EXPECT_FALSE(config.IAPs->empty());
    EXPECT_FALSE(config.Subscription->empty());
    std::int32_t largest = 0;
    for (const auto& [key, location] : *config.Locations) {
        // Deck area may stay equal but never shrink from one location to the next in document
        // order. If that holds, the last location has the largest area, checked below as 64.
        EXPECT_GE(location.DeckWidth * location.DeckHeight, largest);
        largest = location.DeckWidth * location.DeckHeight;
    }
    EXPECT_EQ(largest, 64);
}

} // namespace
