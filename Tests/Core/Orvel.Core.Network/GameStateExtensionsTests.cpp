/*
 * Checks how the GameStateExtensions::Apply overloads carry the parts of a parsed snapshot into a
 * player's state records. Each test parses a small JSON text with State, applies the parts it is
 * about and reads the records back through their repositories. Between them they fix the rules for
 * bad miner entries, for missing or null parts, and for the order and duplicates of collections.
 * Maps and lists are added to what a record holds, so a snapshot belongs on fresh records, while
 * single values are overwritten.
 */
#include <set>
#include <stdexcept>

#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"

#include "Core/Orvel.Core.Network/Helpers/GameStateExtensions.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

namespace {

using namespace StateTests;
using Orvel::Core::Network::Json::Parse;
using Orvel::Core::Network::Helpers::GameStateExtensions;
using Orvel::Core::Network::Helpers::SkippedMinerEntry;
namespace Net = Orvel::Core::Network::Data;

class GameStateExtensionsTest : public StateTest {
protected:
    // A text that does not parse marks the test as failed and yields an empty GameState, so the
    // caller carries on without an exception.
    Net::GameState State(const char* json) {
        auto result = Parse<Net::GameState>(json);
        EXPECT_TRUE(result.Ok()) << result.Error();
        return result.Value().value_or(Net::GameState{});
    }

    // The miners part needs the pool as well, since each placed miner gets a record of its own,
    // and it returns the entries it left out.
    std::vector<SkippedMinerEntry> ApplyMiners(const Net::GameState& state) {
        return GameStateExtensions::Apply(*Miners(), state.Miners, *Resolve<Services::MinerPoolService>());
    }
};

TEST_F(GameStateExtensionsTest, EveryMinerOfTheSnapshotGetsANewRecordOnItsSlot) {
    auto skipped = ApplyMiners(State(R"({"Miners": {"Miners": {"0": 3, "5": 0, "7": 3}, "MaxLevelAchieved": 6}})"));
    EXPECT_TRUE(skipped.empty());
    const auto& slots = Miners()->Miners();
    ASSERT_TRUE(slots[0].has_value());
    ASSERT_TRUE(slots[7].has_value());
    // Both slots hold level 3, yet each must have its own record; a shared one would tie the two
    // miners together.
    EXPECT_NE(*slots[0], *slots[7]);
    EXPECT_FALSE(slots[5].has_value());
    auto records = Resolve<Repository::MinerRepository>();
    EXPECT_EQ(records->Get(*slots[0])->ConfigId(), "m3");
    EXPECT_EQ(records->Get(*slots[7])->ConfigId(), "m3");
    // Taken from the snapshot as given, not worked out from the miners, whose highest level here
    // is 3.
    EXPECT_EQ(Miners()->MaxLevelAchieved(), 6);
    EXPECT_EQ(Miners()->Size(), 20);
}

TEST_F(GameStateExtensionsTest, EntriesOutsideTheFieldOrOfUnknownLevelsAreSkippedAndReported) {
    auto skipped = ApplyMiners(
        State(R"({"Miners": {"Miners": {"64": 2, "-1": 2, "3": 99, "4": -2, "63": 2}, "MaxLevelAchieved": 0}})"));
    // Each pair is slot and level, reported in the order of the JSON text: 64 and -1 lie outside
    // the field, 99 and -2 are levels without a miner.
    EXPECT_EQ(skipped, (std::vector<SkippedMinerEntry>{{64, 2}, {-1, 2}, {3, 99}, {4, -2}}));
    EXPECT_EQ(Miners()->Miners().GetContent().ToVector().size(), 1u);
    // Slot 63 is the last one accepted, although the field's current size is 20: Apply checks
    // against the field's capacity, not against its open part.
    EXPECT_TRUE(Miners()->Miners()[63].has_value());
    EXPECT_EQ(Miners()->MaxLevelAchieved(), 0);
}

TEST_F(GameStateExtensionsTest, MissingOrNullPartsAndCollectionsLeaveTheRecordsAsSetUp) {
    // These values are set first so that a part which is left alone can be told from one that was
    // reset.
    Player()->SetMoney(5);
    Resolve<Repository::PlayerBoxRepository>()->Get(player)->SetSpawnTime(Now);
    Miners()->SetMaxLevelAchieved(4);
    // Mixes the ways a part can be missing: Player is null, Slots and Box are absent, Shop and
    // Missions lack a collection, and the lists inside Miners and Bonuses are null.
    auto state = State(R"({"Player": null, "Miners": {"Miners": null, "MaxLevelAchieved": 2},
        "Shop": {}, "Bonuses": {"Bonuses": null}, "Missions": {"Collected": ["1"]}})");
    GameStateExtensions::Apply(*Player(), state.Player);
    ApplyMiners(state);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerSlotsRepository>()->Get(player), state.Slots);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerBoxRepository>()->Get(player), state.Box);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerShopRepository>()->Get(player), state.Shop);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerBonusesRepository>()->Get(player), state.Bonuses,
                               *Resolve<Services::BonusPoolService>());
    GameStateExtensions::Apply(*Resolve<Repository::PlayerMissionsRepository>()->Get(player), state.Missions);
    EXPECT_EQ(Player()->Money(), 5.0);
    // The null miner map does not hold back its neighbour: the level is still replaced, and even
    // lowered from 4 to 2.
    EXPECT_EQ(Miners()->MaxLevelAchieved(), 2);
    EXPECT_EQ(Resolve<Repository::PlayerSlotsRepository>()->Get(player)->Level(), 1);
    EXPECT_EQ(Resolve<Repository::PlayerBoxRepository>()->Get(player)->SpawnTime(), Now);
    EXPECT_EQ(Resolve<Repository::PlayerShopRepository>()->Get(player)->BoughtCount().Count(), 0u);
    EXPECT_TRUE(Resolve<Repository::PlayerBonusesRepository>()->Get(player)->Bonuses().empty());
    // Missions has no Stats, yet its Collected list is applied.
    EXPECT_EQ(Resolve<Repository::PlayerMissionsRepository>()->Get(player)->Collected(),
              (std::vector<std::string>{"1"}));
}

TEST_F(GameStateExtensionsTest, HeldBonusesAreTakenOverWhateverTheirEnd) {
    auto state = State(R"({"Bonuses": {"Bonuses": [{"BoostType": 9, "ActiveTill": 5, "Power": 1},
        {"BoostType": 1, "ActiveTill": 639339264000000001, "Power": 3}]}})");
    GameStateExtensions::Apply(*Resolve<Repository::PlayerBonusesRepository>()->Get(player), state.Bonuses,
                               *Resolve<Services::BonusPoolService>());
    const auto& held = Resolve<Repository::PlayerBonusesRepository>()->Get(player)->Bonuses();
    ASSERT_EQ(held.size(), 2u);
    // The player's record holds bonus ids in snapshot order, so the second one leads to the
    // PowerUp entry in the bonus repository.
    auto second = Resolve<Repository::BonusRepository>()->Get(held[1]);
    EXPECT_EQ(second->Type(), Data::BoostType::PowerUp);
    EXPECT_EQ(second->ActiveTill(), 639339264000000001);
    EXPECT_EQ(second->Power(), 3);
    // This bonus ends at 5, yet it counts as active: being held decides, not the end time.
    EXPECT_TRUE(Resolve<Utils::BonusHelper>()->IsBonusActive(player, Data::BoostType::Slots));
}

TEST_F(GameStateExtensionsTest, MapsAddEntryByEntryAndListsAppend) {
    auto state = State(R"({"Shop": {"BoughtCount": {"5": 2, "3": 1}},
        "Missions": {"Stats": {"9": 4, "2": 1}, "Collected": ["2", "2"]}})");
    auto shop = Resolve<Repository::PlayerShopRepository>()->Get(player);
    auto missions = Resolve<Repository::PlayerMissionsRepository>()->Get(player);
    GameStateExtensions::Apply(*shop, state.Shop);
    GameStateExtensions::Apply(*missions, state.Missions);
    EXPECT_EQ(shop->GetBoughtCount(5), 2);
    EXPECT_EQ(shop->GetBoughtCount(3), 1);
    std::vector<std::string> ids;
    for (const auto& [id, count] : missions->Stats()) {
        ids.push_back(id);
    }
    // The order of the JSON text is kept; sorted keys would give 2 before 9.
    EXPECT_EQ(ids, (std::vector<std::string>{"9", "2"}));
    // Collected is a plain list, so the repeated id stays in it twice.
    EXPECT_EQ(missions->Collected(), (std::vector<std::string>{"2", "2"}));
    // A snapshot is applied once, onto fresh records: a second application refuses the keys.
    EXPECT_THROW(GameStateExtensions::Apply(*shop, state.Shop), std::invalid_argument);
    EXPECT_THROW(GameStateExtensions::Apply(*missions, state.Missions), std::invalid_argument);
}

TEST_F(GameStateExtensionsTest, ScalarPartsReplaceTheRecordsValues) {
    auto state = State(R"({"Time": 1, "Player": {"Money": 12.5, "Gems": 4, "LastUpdate": 639339264000000007},
        "Slots": {"Level": 2}, "Box": {"SpawnTime": 11}, "FreeGem": {"UnlockTime": 12},
        "Subscription": {"ActiveTill": 13}})");
    GameStateExtensions::Apply(*Player(), state.Player);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerSlotsRepository>()->Get(player), state.Slots);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerBoxRepository>()->Get(player), state.Box);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerFreeGemRepository>()->Get(player), state.FreeGem);
    GameStateExtensions::Apply(*Resolve<Repository::PlayerSubscriptionRepository>()->Get(player), state.Subscription);
    EXPECT_EQ(Player()->Money(), 12.5);
    EXPECT_EQ(Player()->Gems(), 4);
    // Too large for a double to hold exactly; read as one, the final 7 would be lost.
    EXPECT_EQ(Player()->LastUpdate(), 639339264000000007);
    EXPECT_EQ(Resolve<Repository::PlayerSlotsRepository>()->Get(player)->Level(), 2);
    EXPECT_EQ(Resolve<Repository::PlayerBoxRepository>()->Get(player)->SpawnTime(), 11);
    EXPECT_EQ(Resolve<Repository::PlayerFreeGemRepository>()->Get(player)->UnlockTime(), 12);
    EXPECT_EQ(Resolve<Repository::PlayerSubscriptionRepository>()->Get(player)->ActiveTill(), 13);
    // Applying a snapshot writes to the records without raising events, so subscribers hear
    // nothing of the load.
    EXPECT_TRUE(raised.empty());
}

} // namespace
