#include "Core/Common.Utils/ListExtensions.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyMinerPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/CollectMissionPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"
#include "Core/Orvel.Core.State/Enums/MinerSource.h"
#include "Core/Orvel.Core.TopLevel/Services/SpinWheelService.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::PlayerActions::Actions;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Data::Currency;
using Orvel::Core::State::Enums::MinerSource;
using Tests::Support::CoreHarness;
using Names = std::vector<std::string>;

constexpr std::int64_t Second = CoreHarness::TicksPerSecond;

// The fixture configuration with a bonus of every kind: the game's own flying-bonus table holds
// only its five, so the other kinds come from a fixture of their own.
std::shared_ptr<Orvel::Core::State::Config::GameConfig> FixtureConfig() {
    auto text = nlohmann::ordered_json::parse(Tests::Support::ReadFixture("ConfigSummary.json"));
    for (const auto& bonus : nlohmann::ordered_json::parse(Tests::Support::ReadFixture("ScenarioBonuses.json"))) {
        text["Bonuses"].push_back(bonus);
    }
    const auto summary = Orvel::Core::Network::Json::Parse<Orvel::Core::Network::Helpers::ConfigSummary>(text.dump());
    if (!summary.Ok() || !summary.Value()) {
        throw std::runtime_error("the configuration fixture does not read: " + summary.Error());
    }
    return Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(*summary.Value());
}

// One player plays the fixture configuration through the core's own entry points, as the shell
// would, with the clock and the random draws under the test's control.
class HeadlessScenarioTest : public ::testing::Test {
protected:
    HeadlessScenarioTest() : core(FixtureConfig(), 1234) { Common::Utils::ListExtensions::SetSeed(99); }

    bool Act(const Orvel::Core::PlayerActions::Base::PlayerAction& action) {
        return core.Resolve<Orvel::Core::PlayerActions::Services::PlayerActionService>()->Process(action);
    }
    void Command(const Orvel::Core::Commands::Base::GameCommand& command) {
        core.Resolve<Orvel::Core::Commands::Services::GameCommandService>()->Process(command);
    }

    // The slots holding miners of the level, in slot order.
    std::vector<std::int32_t> SlotsOf(std::int32_t level) {
        std::vector<std::int32_t> slots;
        for (std::int32_t slot = 0; slot < 64; ++slot) {
            if (core.LevelAt(player, slot) == level) {
                slots.push_back(slot);
            }
        }
        return slots;
    }
    std::int32_t FirstEmptySlot(std::int32_t below) {
        for (std::int32_t slot = 0; slot < below; ++slot) {
            if (core.LevelAt(player, slot) == 0) {
                return slot;
            }
        }
        return -1;
    }
    // A box opened by the player: the timer restarts, the miner is counted, then placed.
    void OpenBox(std::int32_t level, const Names& between) {
        core.Advance(30);
        ASSERT_TRUE(Act(SpawnBoxPlayerAction(player)));
        Names expected{"UpdateBoxUnlockTimeEvent"};
        expected.insert(expected.end(), between.begin(), between.end());
        expected.push_back("AddMinerEvent");
        ASSERT_EQ(core.TakeNames(), expected);
        const int slot = core.Taken().back().Members["Slot"];
        EXPECT_EQ(core.LevelAt(player, slot), level);
    }
    // Income over the powered slots of the first location, per second, at the given multiplier.
    double PoweredEarning(std::int32_t poweredSlots, double multiplier) {
        double perSecond = 0.0;
        for (std::int32_t slot = 0; slot < poweredSlots; ++slot) {
            if (const int level = core.LevelAt(player, slot)) {
                perSecond += core.Config->Miners()->Get(core.Config->Miners()->GetMiner(level))->MoneyPerSecond() * multiplier;
            }
        }
        return perSecond;
    }

    CoreHarness core;
    const std::string player = "scenario-token";
};

TEST_F(HeadlessScenarioTest, APlayerPlaysTheFixtureConfigurationFromSetUpToTheSecondLocation) {
    // Set-up at the first location: a 3 x 4 field with 8 powered slots, a 15-second box.
    core.Resolve<Orvel::Core::Commands::Services::CreatePlayerService>()->CreatePlayer(player);
    core.Resolve<Orvel::Core::Commands::Services::CreatePlayerService>()->SetupPlayer(player, 1);
    EXPECT_EQ(core.TakeNames(), (Names{"UpdateSlotsLevelEvent", "RelocateEvent", "UpdateBoxUnlockTimeEvent"}));
    EXPECT_EQ(core.Taken()[1].Members["Total"], 12);
    EXPECT_EQ(core.Taken()[1].Members["Powered"], 8);
    EXPECT_EQ(core.Taken()[2].Members["UnlockTime"], *core.Now + 15 * Second);
    core.PlayerRecord(player)->SetLastUpdate(*core.Now); // as the backend's snapshot would

    // The box is not due yet; then two level-1 boxes.
    EXPECT_FALSE(Act(SpawnBoxPlayerAction(player)));
    EXPECT_TRUE(core.TakeNames().empty());
    OpenBox(1, {});
    OpenBox(1, {});

    // Merge up to level 2: the new highest level first, then the merge, then mission "1".
    auto ones = SlotsOf(1);
    ASSERT_EQ(ones.size(), 2u);
    ASSERT_TRUE(Act(OrvelsPlayerAction(player, ones[0], ones[1])));
    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "OrvelsEvent", "AddStatsEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Level"], 2);
    EXPECT_EQ(core.Taken()[1].Members["Slot"], ones[1]);
    EXPECT_EQ(core.Taken()[2].Members["Id"], "1");

    // Swap the level-2 miner onto an empty powered slot: a plug-in of mission "2".
    const std::int32_t empty = FirstEmptySlot(8);
    ASSERT_TRUE(Act(SwapMinersPlayerAction(player, ones[1], empty)));
    EXPECT_EQ(core.TakeNames(), (Names{"SwapMinersEvent", "AddStatsEvent"}));
    EXPECT_EQ(core.Taken()[1].Members["Id"], "2");
    EXPECT_EQ(core.LevelAt(player, empty), 2);

    // Remove it: the field is empty again, the highest level stays.
    ASSERT_TRUE(Act(RemoveMinerPlayerAction(player, empty)));
    EXPECT_EQ(core.TakeNames(), (Names{"RemoveMinerEvent"}));
    EXPECT_TRUE(SlotsOf(2).empty());

    // Every bonus kind. A permanent and a held box upgrade make boxes of level 3; the miners
    // bonus opens two of them.
    ASSERT_TRUE(Act(UseBonusPlayerAction(player, "flying_box_upgrade_instant")));
    EXPECT_EQ(core.TakeNames(), (Names{"UseBonusEvent"}));
    ASSERT_TRUE(Act(UseBonusPlayerAction(player, "flying_box_upgrade")));
    EXPECT_EQ(core.TakeNames(), (Names{"UseBonusEvent"}));
    ASSERT_TRUE(Act(UseBonusPlayerAction(player, "miners")));
    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "AddMinerEvent", "AddMinerEvent", "UseBonusEvent"}));
    EXPECT_EQ(core.Taken()[1].Members["Source"], static_cast<int>(MinerSource::RandomOpened));
    EXPECT_EQ(SlotsOf(3).size(), 2u);

    ASSERT_TRUE(Act(UseBonusPlayerAction(player, "chip")));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeGemsEvent", "UseBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Gems"], 3);

    ASSERT_TRUE(Act(UseBonusPlayerAction(player, "wallet")));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent", "UseBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Money"], 223.65) << "the best miner's bonus";

    // Continuous kinds stack: two power-ups of power 2 make a multiplier of 5.
    for (const char* id : {"power", "power", "flying_power_all", "flash",
                           "flying_slots", "flying_no_ads"}) {
        ASSERT_TRUE(Act(UseBonusPlayerAction(player, id)));
        EXPECT_EQ(core.TakeNames(), (Names{"UseBonusEvent"})) << id;
        EXPECT_TRUE(core.Taken()[0].Members["Bonus"].is_string());
    }

    // Income with bonuses: every slot is powered while PowerAll is held; the rewind pays its
    // 1,800 seconds on top of the minute since the last credit.
    const double money = core.PlayerRecord(player)->Money();
    const double boosted = PoweredEarning(64, 5.0);
    ASSERT_GT(boosted, 0.0);
    ASSERT_TRUE(Act(UseBonusPlayerAction(player, "flying_time_rewind")));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent", "UseBonusEvent"}));
    EXPECT_NEAR(core.Taken()[0].Members["Money"].get<double>(), money + boosted * 1860, 1e-6);

    core.Advance(10);
    Command(Orvel::Core::Commands::GameCommands::CalculateGameCommand(player));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent"}));
    EXPECT_NEAR(core.Taken()[0].Members["Money"].get<double>(), money + boosted * 1870, 1e-6);

    // Expiry: at 30 seconds PowerAll is still held (strictly after its end only), past it it ends.
    core.Advance(20);
    Command(Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand(player));
    EXPECT_TRUE(core.TakeNames().empty());
    core.Advance(1);
    Command(Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand(player));
    EXPECT_EQ(core.TakeNames(), (Names{"EndBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["BoostType"], static_cast<int>(BoostType::PowerAll));

    // Past a minute both power-ups and the box filling end, in the order they were taken.
    core.Advance(30);
    Command(Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand(player));
    EXPECT_EQ(core.TakeNames(), (Names{"EndBonusEvent", "EndBonusEvent", "EndBonusEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["BoostType"], static_cast<int>(BoostType::PowerUp));
    EXPECT_EQ(core.Taken()[1].Members["BoostType"], static_cast<int>(BoostType::PowerUp));
    EXPECT_EQ(core.Taken()[2].Members["BoostType"], static_cast<int>(BoostType::BoxFilling));

    // Income without bonuses: only the first 8 slots earn, at the plain rate.
    const double before = core.PlayerRecord(player)->Money();
    core.Advance(10);
    Command(Orvel::Core::Commands::GameCommands::CalculateGameCommand(player));
    core.TakeNames();
    EXPECT_NEAR(core.Taken()[0].Members["Money"].get<double>(), before + PoweredEarning(8, 1.0) * 61, 1e-6);

    // The offline income is cut to the last 7,200 seconds, exactly.
    auto income = core.Resolve<Orvel::Core::Commands::Services::IncomeService>();
    EXPECT_DOUBLE_EQ(income->CalculateIncomeLimited(player, *core.Now - 36'000 * Second, *core.Now),
                     income->CalculateIncome(player, *core.Now - 7'200 * Second, *core.Now));

    // Merge the two level-3 miners to level 4 (mission "3"), then buy a level-3 miner for an
    // advertisement, which needs level 4 reached exactly, and a level-1 one for money.
    auto threes = SlotsOf(3);
    ASSERT_TRUE(Act(OrvelsPlayerAction(player, threes[0], threes[1])));
    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "OrvelsEvent", "AddStatsEvent"}));
    EXPECT_EQ(core.Taken()[2].Members["Id"], "3");

    EXPECT_FALSE(Act(BuyMinerPlayerAction(player, 4, Currency::Ads))) << "level 5 is its advertisement's level";
    ASSERT_TRUE(Act(BuyMinerPlayerAction(player, 3, Currency::Ads)));
    EXPECT_EQ(core.TakeNames(), (Names{"AddMinerEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Source"], static_cast<int>(MinerSource::Shop));

    const double beforePurchase = core.PlayerRecord(player)->Money();
    ASSERT_TRUE(Act(BuyMinerPlayerAction(player, 1, Currency::Money)));
    EXPECT_EQ(core.TakeNames(), (Names{"AddMinerEvent", "ChangeMoneyEvent", "UpdateShopEvent"}));
    EXPECT_DOUBLE_EQ(core.Taken()[1].Members["Money"].get<double>(), beforePurchase - 100.0);
    EXPECT_DOUBLE_EQ(core.Taken()[2].Members["Price"].get<double>(), 100.0 * static_cast<double>(1.09f));

    // Two more permanent upgrades make level-4 boxes; a second level 4 merges into level 5.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Act(UseBonusPlayerAction(player, "flying_box_upgrade_instant")));
    }
    core.Advance(60); // the held box upgrade and the slots bonus end
    Command(Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand(player));
    EXPECT_EQ(core.TakeNames(), (Names{"UseBonusEvent", "UseBonusEvent", "EndBonusEvent", "EndBonusEvent"}));
    EXPECT_EQ(core.Taken()[2].Members["BoostType"], static_cast<int>(BoostType::BoxUpgrade));
    EXPECT_EQ(core.Taken()[3].Members["BoostType"], static_cast<int>(BoostType::Slots));
    OpenBox(4, {"AddStatsEvent"});
    auto fours = SlotsOf(4);
    ASSERT_TRUE(Act(OrvelsPlayerAction(player, fours[0], fours[1])));
    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "OrvelsEvent"}));

    // Gems: the free gems once their cooldown has run and four chips, then a level-5 miner for
    // gems, which needs level 5 reached exactly.
    EXPECT_FALSE(Act(BuyMinerPlayerAction(player, 5, Currency::Gems))) << "3 gems, the price is 20";
    EXPECT_FALSE(Act(GetFreeGemPlayerAction(player)));
    core.Advance(14'400);
    ASSERT_TRUE(Act(GetFreeGemPlayerAction(player)));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeGemsEvent"}));
    EXPECT_EQ(core.Taken()[0].Members["Gems"], 8);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Act(UseBonusPlayerAction(player, "chip")));
    }
    core.TakeNames();
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 20);
    EXPECT_FALSE(Act(BuyMinerPlayerAction(player, 4, Currency::Gems))) << "level 4 is its gems' level";
    ASSERT_TRUE(Act(BuyMinerPlayerAction(player, 5, Currency::Gems)));
    EXPECT_EQ(core.TakeNames(), (Names{"AddMinerEvent", "ChangeGemsEvent"}));
    EXPECT_EQ(core.Taken()[1].Members["Gems"], 0);

    // A fourth permanent upgrade: level-5 boxes, and level 6 opens the second location.
    ASSERT_TRUE(Act(UseBonusPlayerAction(player, "flying_box_upgrade_instant")));
    EXPECT_EQ(core.TakeNames(), (Names{"UseBonusEvent"}));
    OpenBox(5, {});
    auto fives = SlotsOf(5);
    ASSERT_TRUE(Act(OrvelsPlayerAction(player, fives[0], fives[1])));
    EXPECT_EQ(core.TakeNames(), (Names{"MaxLevelIncreasedEvent", "OrvelsEvent", "AddStatsEvent"}));
    EXPECT_EQ(core.Taken()[2].Members["Id"], "5");

    const double beforeMove = core.PlayerRecord(player)->Money();
    ASSERT_GE(beforeMove, 5000.0);
    ASSERT_TRUE(Act(RelocatePlayerAction(player)));
    EXPECT_EQ(core.TakeNames(), (Names{"ChangeMoneyEvent", "UpdateSlotsLevelEvent", "RelocateEvent"}));
    EXPECT_DOUBLE_EQ(core.Taken()[0].Members["Money"].get<double>(), beforeMove - 5000.0);
    EXPECT_EQ(core.Taken()[1].Members["Level"], 2);
    EXPECT_EQ(core.Taken()[2].Members["Total"], 16);
    EXPECT_EQ(core.Taken()[2].Members["Powered"], 12);

    // Mission "6" wants the level-6 miner plugged in three times; then it is collected once.
    EXPECT_FALSE(Act(CollectMissionPlayerAction(player, "6")));
    for (int i = 0; i < 3; ++i) {
        const std::int32_t from = SlotsOf(6).at(0);
        ASSERT_TRUE(Act(SwapMinersPlayerAction(player, from, FirstEmptySlot(12))));
        const auto names = core.TakeNames();
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names.front(), "SwapMinersEvent");
    }
    EXPECT_EQ(core.Resolve<Orvel::Core::State::Repository::PlayerMissionsRepository>()->Get(player)->Stats().At(std::string("6")), 3);
    ASSERT_TRUE(Act(CollectMissionPlayerAction(player, "6")));
    EXPECT_TRUE(core.TakeNames().empty());
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 12);
    EXPECT_FALSE(Act(CollectMissionPlayerAction(player, "6")));

    // The wheel: an ad spin is always allowed, a gem spin needs 20 gems; pay, draw and resolve.
    auto wheel = core.Resolve<Orvel::Core::TopLevel::Services::SpinWheelService>();
    EXPECT_TRUE(wheel->CanSpin(player, Currency::Ads));
    EXPECT_FALSE(wheel->CanSpin(player, Currency::Gems));
    EXPECT_FALSE(wheel->CanSpin(player, Currency::Money));
    core.PlayerRecord(player)->SetGems(20); // as a backend answer would
    ASSERT_TRUE(wheel->CanSpin(player, Currency::Gems));
    wheel->PaySpin(player, Currency::Gems);
    EXPECT_EQ(core.PlayerRecord(player)->Gems(), 0);
    const auto prize = wheel->GetSpinResult();
    ASSERT_NE(prize, nullptr);
    EXPECT_TRUE(core.Config->Wheel()->Has(prize->Id()));
    wheel->ApplySpinResult(player, *prize);
    const auto names = core.TakeNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "UseBonusEvent");
    EXPECT_EQ(core.Taken().back().Members["BoostType"], static_cast<int>(prize->Type()));
    EXPECT_EQ(core.Taken().back().Members["Power"], prize->Power());
}

} // namespace
