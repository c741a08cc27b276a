/*
 * Covers the creation of player records and the reuse of miner ids. Creating a player fills a set
 * of repositories under one id. The miner pool keeps freed ids per config, and the pool service
 * above it ties those ids to records that stay in the repository. Bonuses, by contrast, get a new
 * record whenever one is taken.
 */
#include <regex>
#include <set>

#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"

#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.State/Factory/BonusFactory.h"
#include "Core/Orvel.Core.State/Pool/MinerPool.h"

namespace {

using namespace StateTests;

using PlayerRecordsTest = StateTest;

TEST(PlayerMinersTest, AFreshFieldHas64EmptySlotsSizeZeroAndHighestLevelOne) {
    Data::ModifiablePlayerMiners miners("x");
    EXPECT_EQ(miners.Miners().Count(), 64);
    EXPECT_TRUE(miners.Miners().GetContent().ToVector().empty());
    EXPECT_EQ(miners.Size(), 0);
    EXPECT_EQ(miners.MaxLevelAchieved(), 1);
}

// The fixture has already created player p. The counts show that the failed second call left no
// extra record in the repositories checked.
TEST_F(PlayerRecordsTest, ASecondCreatePlayerForOneIdFailsAndAddsNothing) {
    auto players = Resolve<Repository::PlayerRepository>();
    try {
        Resolve<Factory::PlayerFactory>()->CreatePlayer(player);
        FAIL();
    } catch (const Common::Utils::GameException& e) {
        EXPECT_STREQ(e.what(), "Element with id p is already added to repository");
    }
    EXPECT_EQ(players->Count(), 1);
    EXPECT_EQ(Resolve<Repository::PlayerSubscriptionRepository>()->Count(), 1);
}

TEST_F(PlayerRecordsTest, CreatePlayerMakesEveryRecordOfThePlayer) {
    Resolve<Factory::PlayerFactory>()->CreatePlayer("q");
    EXPECT_TRUE(Resolve<Repository::PlayerRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerSlotsRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerMinersRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerBoxRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerShopRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerBonusesRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerFreeGemRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerMissionsRepository>()->Has("q"));
    EXPECT_TRUE(Resolve<Repository::PlayerSubscriptionRepository>()->Has("q"));
    // A level that was never bought reads as zero instead of failing.
    EXPECT_EQ(Resolve<Repository::PlayerShopRepository>()->Get("q")->GetBoughtCount(3), 0);
}

TEST(MinerPoolTest, IdsAreLowercaseVersionFourUuids) {
    Pool::MinerPool pool;
    // The fixed 4 is the UUID version digit, and the group starting with 8, 9, a or b carries the
    // variant bits.
    std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        // Nothing is returned to the pool in this loop, so all fifty ids must be new and distinct.
        std::string id = pool.Take("m1");
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(MinerPoolTest, FreedIdsComeBackLastInFirstOutPerConfig) {
    Pool::MinerPool pool;
    pool.Return("m1", "a");
    pool.Return("m1", "b");
    pool.Return("m2", "c");
    EXPECT_EQ(pool.Take("m1"), "b");
    EXPECT_EQ(pool.Take("m1"), "a");
    // The m1 list is empty by now, so the pool makes a new id instead of borrowing c from m2.
    EXPECT_NE(pool.Take("m1"), "c");
    EXPECT_EQ(pool.Take("m2"), "c");
}

using MinerPoolServiceTest = StateTest;

TEST_F(MinerPoolServiceTest, AReturnedIdComesBackWithItsOldRecordForItsOwnConfigOnly) {
    auto pool = Resolve<Services::MinerPoolService>();
    auto first = pool->TakeMiner(3);
    EXPECT_EQ(first->ConfigId(), "m3");
    pool->ReturnMiner(first->Id());
    EXPECT_NE(pool->TakeMiner("m4")->Id(), first->Id());
    auto again = pool->TakeMiner("m3");
    // Compares pointers: the very same record comes back, not an equal copy. The repository
    // therefore holds two records after three takes, one for m3 and one for m4.
    EXPECT_EQ(again, first);
    EXPECT_EQ(Resolve<Repository::MinerRepository>()->Count(), 2);
}

TEST_F(MinerPoolServiceTest, TakingAStoredIdReturnsItsRecordUnchanged) {
    auto pool = Resolve<Services::MinerPoolService>();
    auto miner = pool->TakeMiner("m5", "fixed-id");
    // The stored id wins over the requested config: asking for m7 still yields the m5 record.
    EXPECT_EQ(pool->TakeMiner("m7", "fixed-id"), miner);
    EXPECT_EQ(miner->ConfigId(), "m5");
}

TEST_F(MinerPoolServiceTest, FailuresCarryTheFixedMessages) {
    auto pool = Resolve<Services::MinerPoolService>();
    try {
        pool->ReturnMiner("nobody");
        FAIL();
    } catch (const Common::Utils::GameException& e) {
        EXPECT_STREQ(e.what(), "Element with id nobody was not found in repository");
    }
    // Levels end at 12, so taking by level 13 throws; HasMinerKind lets a caller ask first without
    // an exception.
    EXPECT_THROW(pool->TakeMiner(13), std::out_of_range);
    EXPECT_FALSE(pool->HasMinerKind(13));
    EXPECT_TRUE(pool->HasMinerKind(12));
}

// A taken bonus has its type set, but its end and power are zero until the caller fills them in.
TEST_F(MinerPoolServiceTest, EveryBonusTakenIsANewRecord) {
    auto pool = Resolve<Services::BonusPoolService>();
    auto first = pool->TakeBonus(Data::BoostType::PowerUp);
    auto second = pool->TakeBonus(Data::BoostType::PowerUp);
    EXPECT_NE(first->Id(), second->Id());
    EXPECT_EQ(first->Type(), Data::BoostType::PowerUp);
    EXPECT_EQ(first->ActiveTill(), 0);
    EXPECT_EQ(first->Power(), 0);
    EXPECT_EQ(Resolve<Repository::BonusRepository>()->Count(), 2);
}

} // namespace
