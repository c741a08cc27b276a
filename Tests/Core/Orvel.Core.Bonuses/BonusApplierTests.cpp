/*
 * Applies bonuses of each kind to one player and checks the resulting state and events. A timed
 * bonus becomes a record that the player holds until a CheckBonusesGameCommand finds its end in
 * the past, while an instant one acts at once and leaves nothing held. The harness supplies the
 * clock, the repositories and the raised events. TakeNames returns the names raised since its last
 * call, and Taken() then gives the events of that same batch, so TakeNames has to be called first.
 */
#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.State/Enums/MinerSource.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvel::Core::Bonuses::Services::BonusApplierService;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Enums::MinerSource;
using Tests::Support::CoreHarness;
using Names = std::vector<std::string>;

constexpr std::int64_t Second = CoreHarness::TicksPerSecond;

class BonusApplierTest : public ::testing::Test {
protected:
    // The player is created in the constructor body because the player string, declared after
    // core, is not yet built while core is being initialised.
    BonusApplierTest() : core(Tests::Support::RulesConfig()) { core.CreatePlayer(player); }

    void Apply(BoostType type, std::int32_t duration, std::int32_t power) {
        core.Resolve<BonusApplierService>()->Apply(player, type, duration, power);
    }
    void CheckBonuses() {
        core.Resolve<Orvel::Core::Commands::Services::GameCommandService>()->Process(
            Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand(player));
    }
    // The income of the one second that starts now equals the current rate. The harness clock
    // itself is not moved.
    double IncomePerSecond() {
        return core.Resolve<Orvel::Core::Commands::Services::IncomeService>()->CalculateIncome(
            player, *core.Now, *core.Now + Second);
    }
    // Returns a copy, so a list taken earlier can still be compared after the player's own list
    // has changed.
    std::vector<std::string> Held() {
        return core.Resolve<Orvel::Core::State::Repository::PlayerBonusesRepository>()->Get(player)->Bonuses();
    }

    CoreHarness core;
    const std::string player = "player-token";
};

TEST_F(BonusApplierTest, ContinuousBonusesStackAndEndOneByOne) {
    core.Place(player, 0, 3); // 3.0 per second
    Apply(BoostType::PowerUp, 60, 2);
    core.Advance(30);
    Apply(BoostType::PowerUp, 60, 2);

    EXPECT_EQ(core.TakeNames(), (Names{"UseBonusEvent", "UseBonusEvent"}));
    const auto held = Held();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_NE(held[0], held[1]) << "bonus ids are never reused";
    EXPECT_EQ(core.Taken()[0].Members["Bonus"], held[0]);
    EXPECT_EQ(core.Taken()[1].Members["Duration"], 60);
    // The powers are added to a base of 1 and not multiplied with each other: 1 + 2 + 2 = 5.
    EXPECT_DOUBLE_EQ(IncomePerSecond(), 3.0 * 5);

    // Past its end but not yet checked, the first still counts.
    core.Advance(31);
    EXPECT_DOUBLE_EQ(IncomePerSecond(), 3.0 * 5);
    // It is now second 61. The first bonus ended at 60 and is dropped, the second runs until 90
    // and stays, so the factor falls to 1 + 2 = 3.
    CheckBonuses();
    EXPECT_EQ(core.TakeNames(), (Names{"EndBonusEvent"}));
    EXPECT_DOUBLE_EQ(IncomePerSecond(), 3.0 * 3);
    EXPECT_EQ(Held(), (std::vector<std::string>{held[1]}));
}

TEST_F(BonusApplierTest, AZeroDurationBonusIsHeldUntilTheFirstCheckAfterItsTick) {
    Apply(BoostType::Slots, 0, 1);
    const auto record = core.Resolve<Orvel::Core::State::Repository::BonusRepository>()->Get(Held().at(0));
    EXPECT_EQ(record->ActiveTill(), *core.Now);
    EXPECT_EQ(record->Type(), BoostType::Slots);
    EXPECT_EQ(record->Power(), 1);

    // The end time equals now, and a check drops a bonus only when its end lies strictly before
    // now. One more tick is therefore needed.
    CheckBonuses();
    EXPECT_EQ(Held().size(), 1u);
    *core.Now += 1;
    CheckBonuses();
    EXPECT_TRUE(Held().empty());
}

TEST_F(BonusApplierTest, DurationsGoThroughSinglePrecisionButARewindIsExact) {
    core.Place(player, 0, 3); // 3.0 per second
    core.PlayerRecord(player)->SetLastUpdate(*core.Now);

    // Power 0 leaves the income factor at 1, so this bonus serves only for its end time and does
    // not alter what the rewind pays.
    Apply(BoostType::PowerUp, 3'600, 0);
    // A rewind takes its seconds from the power, not from the duration.
    Apply(BoostType::TimeRewind, 0, 3'600);

    const auto bonus = core.Resolve<Orvel::Core::State::Repository::BonusRepository>()->Get(Held().at(0));
    // 3,600 s should be 36,000,000,000 ticks; the float product is 2,048 ticks short. The same
    // loss in the rewind would make the exact comparison of the money below fail.
    EXPECT_EQ(bonus->ActiveTill(), *core.Now + 35'999'997'952);
    EXPECT_EQ(core.PlayerRecord(player)->Money(), 3.0 * 3'600);
}

TEST_F(BonusApplierTest, InstantBonusesActOnceAndHoldNothing) {
    core.Place(player, 0, 2); // bonus 10
    core.Place(player, 30, 4); // bonus 20, outside the field, still counts for the money bonus
    // With the last update set to now no elapsed time is owed, so the rewind pays for its own 60
    // seconds alone.
    core.PlayerRecord(player)->SetLastUpdate(*core.Now);

    Apply(BoostType::Gems, 99, 5);
    Apply(BoostType::Money, 0, 0);
    Apply(BoostType::TimeRewind, 0, 60);
    Apply(BoostType::BoxUpgradeInstant, 0, 2);

    // Each effect raises its own event before UseBonusEvent. The box upgrade has no such event,
    // which is why the list ends with two UseBonusEvent entries.
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeGemsEvent", "UseBonusEvent", "ChangeMoneyEvent", "UseBonusEvent",
                                       "ChangeMoneyEvent", "UseBonusEvent", "UseBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Gems"], 5);
    // No record is created for an instant bonus, so there is no id to report.
    EXPECT_EQ(core.Taken()[1].Members["Bonus"], nullptr);
    // The payment is the 20 of the level-4 miner alone, not 10 + 20.
    EXPECT_EQ(core.Taken()[2].Members["Money"], 20.0);
    // Only the miner in slot 0 earns during the rewind, 2.0 * 60 = 120 on top of the 20; slot 30
    // is not powered.
    EXPECT_EQ(core.Taken()[4].Members["Money"], 20.0 + 2.0 * 60);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(core.Resolve<Orvel::Core::State::Repository::PlayerBoxRepository>()->Get(player)->LevelUp(), 2);
}

TEST_F(BonusApplierTest, TheMoneyBonusOnAnEmptyFieldStillAnnouncesTheBalance) {
    core.PlayerRecord(player)->SetMoney(12.5);
    Apply(BoostType::Money, 0, 0);
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent", "UseBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Money"], 12.5);
}

TEST_F(BonusApplierTest, TheMinersBonusFillsOnlyTheEmptySlotsThereAre) {
    for (int slot = 0; slot < 19; ++slot) {
        core.Place(player, slot, 1);
    }
    // Slots 0 to 18 are taken, so of the three miners asked for only one finds a place, in slot
    // 19, and the rest are dropped without a failure.
    Apply(BoostType::Miners, 0, 3);

    EXPECT_EQ(core.TakeNames(), (Names{"AddMinerEvent", "UseBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Source"], static_cast<int>(MinerSource::RandomOpened));
    EXPECT_EQ(core.Taken()[0].Members["Slot"], 19);
}

TEST_F(BonusApplierTest, AKindWithoutApplierFailsBeforeAnyChange) {
    struct Case {
        BoostType type;
        const char* message;
    };
    // A kind that the enum names appears by name in the message, and any other value by its
    // number.
    for (const Case& c : {Case{BoostType::Null, "Couldn't find boost applier for type Null"},
                          Case{static_cast<BoostType>(42), "Couldn't find boost applier for type 42"}}) {
        try {
            Apply(c.type, 60, 1);
            ADD_FAILURE() << "no failure";
        } catch (const Common::Utils::GameException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_TRUE(core.TakeNames().empty());
    EXPECT_TRUE(Held().empty());
}

TEST_F(BonusApplierTest, TheRegistryFindsTheApplierOfEachKind) {
    auto service = core.Resolve<BonusApplierService>();
    // The bounds are written out, so a kind added with code 12 is covered only once the upper
    // bound is raised.
    for (int code = 1; code <= 11; ++code) {
        const auto type = static_cast<BoostType>(code);
        auto* applier = service->Get(type);
        ASSERT_NE(applier, nullptr) << code;
        EXPECT_TRUE(applier->AppliesTo(type));
    }
    EXPECT_EQ(service->Get(BoostType::Null), nullptr);
}

TEST_F(BonusApplierTest, AnUnknownPlayerFailsAndAnnouncesNothing) {
    EXPECT_THROW(core.Resolve<BonusApplierService>()->Apply("stranger", BoostType::Gems, 0, 1),
                 Common::Utils::GameException);
    EXPECT_TRUE(core.TakeNames().empty());
}

} // namespace
