/*
 * Exercises the miner shop, upgrades, missions, wheel and referral connectors against a harness
 * game. State reaches a connector either from records and session data prepared before InitGame,
 * or from events dispatched afterwards, and the tests record what it raises in turn. Calls in the
 * other direction, such as buying or collecting, are checked by waiting for the backend request
 * and reading its endpoint or form. Records that start-up should reflect must therefore be written
 * before InitGame runs.
 */
#include "ConnectorHarness.h"

#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.State/Events/AddStatsEvent.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Platform/Application/Application.h"
#include "Scripts/GameCore/Events/SpinWheelEvent.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ConnectorTests;
using namespace GameCore::Connectors;
using namespace GameCore::Data;
using Orvel::Core::State::Config::MissionType;
using Orvel::Core::State::Data::Currency;

namespace {

namespace Events = Orvel::Core::State::Events;

// Flattens the add and update events into one list of strings, so a comparison checks the order
// between the two kinds as well as their contents. Tests clear the list after start-up to look at
// later changes alone.
class MinerShopConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        shop = game.Resolve<MinerShopConnector>();
        handles.push_back(shop->AddMinerShopEvent().Subscribe([this](const AddMinerShopData& data) {
            seen.push_back("add " + data.Id() + " " + std::to_string(data.Level()));
        }));
        handles.push_back(shop->UpdateMinerShopEvent().Subscribe([this](const UpdateMinerShopData& data) {
            // The currency is written as its enum number: in the expected strings 0 is money, 1
            // gems and 2 advertisements. std::to_string prints a floating-point price with six
            // decimals, hence "100.000000".
            seen.push_back("update " + data.Id() + " " + std::to_string(static_cast<int>(data.Currency())) + " " +
                           std::to_string(data.Price()));
        }));
    }

    // Announces a new highest level to a running game. The level a game starts with is written to
    // the miners record before InitGame instead.
    void Reach(std::int32_t level) {
        game.Dispatch(Events::MaxLevelIncreasedEvent(ConnectorHarness::Token, level));
    }

    ConnectorHarness game{Tests::Support::ShopRulesConfig()};
    std::shared_ptr<MinerShopConnector> shop;
    std::vector<Common::Utils::DisposablePtr> handles;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(MinerShopConnectorTest, AnItemAppearsAtItsGemsLevelAndMovesToAdsThenMoneyOnce) {
    game.MinersRecord()->SetMaxLevelAchieved(3);
    game.InitGame();
    // With level 3 reached, m1 starts for money at 100 and m3 for gems at 30. An add comes before
    // the update that gives its price, and m2 does not appear.
    EXPECT_EQ(seen, (std::vector<std::string>{"add m1 1", "update m1 0 100.000000", "add m3 3", "update m3 1 30.000000"}));
    seen.clear();
    Reach(4); // no tier changes
    // Levels 4 to 8 yield just two updates. The advertisement tier is in force by level 6 and the
    // money tier by level 7, as the neighbouring tests show, so reaching 8 must not repeat the
    // money update.
    Reach(5);
    Reach(6);
    Reach(7);
    Reach(8);
    EXPECT_EQ(seen, (std::vector<std::string>{"update m3 2 0.000000", "update m3 0 300.000000"}));
}

TEST_F(MinerShopConnectorTest, AnItemBelowItsGemsLevelRaisesNothingUntilReached) {
    game.InitGame(); // highest level 1
    EXPECT_EQ(seen, (std::vector<std::string>{"add m1 1", "update m1 0 100.000000"}));
    seen.clear();
    Reach(2);
    EXPECT_TRUE(seen.empty());
    // Jumping from 2 to 6 passes over the gems tier. The item must still be added before its
    // update, and the skipped gems price is not reported.
    Reach(6); // straight to the advertisement tier
    EXPECT_EQ(seen, (std::vector<std::string>{"add m3 3", "update m3 2 0.000000"}));
}

TEST_F(MinerShopConnectorTest, AMoneyItemShowsWhatItsNextPurchaseCostsAtStartAndWhenItReachesMoney) {
    // Level 1 bought twice (100 x 1.5^2), level 3 once (300 x 1.5): not the base prices.
    auto shopRecord = game.Resolve<Orvel::Core::State::Repository::PlayerShopRepository>()->Get(ConnectorHarness::Token);
    // The key is the miner level and the value the number already bought. Both counts are set
    // before InitGame because the price shown at start-up depends on them.
    shopRecord->BoughtCount().Set(1, 2);
    shopRecord->BoughtCount().Set(3, 1);
    game.MinersRecord()->SetMaxLevelAchieved(3);
    game.InitGame();
    EXPECT_EQ(seen.at(1), "update m1 0 225.000000");
    seen.clear();
    Reach(7);
    // m3 was already added for gems at start-up, so reaching money gives an update without a
    // second add.
    EXPECT_EQ(seen, std::vector<std::string>{"update m3 0 450.000000"});
}

TEST_F(MinerShopConnectorTest, NewMoneyPricesReachOnlyItemsShownForMoney) {
    game.MinersRecord()->SetMaxLevelAchieved(3);
    game.InitGame();
    seen.clear();
    // Of the four price changes one gets through. A money price for m3 must not replace the gems
    // price on display, and an id the shop does not know is passed over without an exception.
    game.Dispatch(Events::UpdateShopEvent(ConnectorHarness::Token, "m1", 150));
    game.Dispatch(Events::UpdateShopEvent(ConnectorHarness::Token, "m3", 450)); // shown for gems
    game.Dispatch(Events::UpdateShopEvent(ConnectorHarness::Token, "m2", 300)); // never shown
    game.Dispatch(Events::UpdateShopEvent(ConnectorHarness::Token, "unknown", 1));
    EXPECT_EQ(seen, std::vector<std::string>{"update m1 0 150.000000"});
}

TEST_F(MinerShopConnectorTest, BuyingGoesToTheBackend) {
    shop->BuyMiner(3, Currency::Gems);
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/buyMiner"});
    // The level travels as text and the currency as its name, not as the number used in the
    // recorded strings above.
    EXPECT_EQ(game.Backend->Requests()[0].Form, (Tools::TestBackend::FormFields{{"level", "3"}, {"currency", "Gems"}}));
}

TEST(UpgradesConnectorTest, CanBuyComparesThePriceWithTheBalanceOfItsCurrency) {
    ConnectorHarness game;
    auto upgrades = game.Resolve<UpgradesConnector>();
    game.PlayerRecord()->SetMoney(100);
    game.PlayerRecord()->SetGems(4);
    struct Case {
        Currency currency;
        double price;
        bool expected;
    };
    // A price equal to the balance is affordable: 100 of 100 passes and 100.01 does not.
    // Advertisements ignore the price altogether, and a value outside the handled currencies is
    // refused even at price 0.
    const std::vector<Case> cases = {
        {Currency::Money, 100, true},  {Currency::Money, 100.01, false}, {Currency::Gems, 4, true},
        {Currency::Gems, 5, false},    {Currency::Ads, 1e9, true},      {static_cast<Currency>(7), 0, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(upgrades->CanBuy(test.currency, test.price), test.expected)
            << static_cast<int>(test.currency) << " " << test.price;
    }
}

TEST(UpgradesConnectorTest, ListsTheTableInItsOrderAndSendsThePurchase) {
    ConnectorHarness game;
    auto upgrades = game.Resolve<UpgradesConnector>();
    std::vector<std::string> ids;
    for (const auto& item : upgrades->GetUpgrades()) {
        ids.push_back(item->Id());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"u_money", "u_gems", "u_ads"}));
    upgrades->Buy("u_gems");
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/buyUpgrade"});
    EXPECT_EQ(game.Backend->Requests()[0].Form, (Tools::TestBackend::FormFields{{"id", "u_gems"}}));
}

TEST(MissionsConnectorTest, StartUpListsTheUncollectedMissionsInTableOrderBeforeTheStatistics) {
    ConnectorHarness game;
    auto missions = game.Resolve<MissionsConnector>();
    std::vector<std::string> seen;
    auto a = missions->AddMissionEvent().Subscribe([&](const AddMissionData& data) {
        seen.push_back("mission " + data.Id() + " " + std::to_string(data.Level()) + " " + std::to_string(data.Value()) +
                       " " + std::to_string(data.Reward()));
    });
    auto b = missions->AddStatsEvent().Subscribe(
        [&](const AddStatsData& data) { seen.push_back("stats " + data.Id() + " " + std::to_string(data.Value())); });
    auto record = game.Resolve<Orvel::Core::State::Repository::PlayerMissionsRepository>()->Get(ConnectorHarness::Token);
    // Mission 2 is marked collected and must be missing from the list. The statistics are set as 3
    // and then 1 to show that they are reported in that order rather than sorted by id.
    record->Collected().push_back("2");
    record->Stats().Set("3", 1);
    record->Stats().Set("1", 2);
    game.InitGame();
    // A change after start-up is passed on as one more statistics entry, with the value 3 given
    // here, following the stored 2.
    game.Dispatch(Orvel::Core::State::Events::AddStatsEvent(ConnectorHarness::Token, "1", 3));
    EXPECT_EQ(seen, (std::vector<std::string>{"mission 1 2 2 7", "mission 3 2 1 100", "stats 3 1", "stats 1 2",
                                              "stats 1 3"}));
}

TEST(MissionsConnectorTest, AMissionCarriesItsTypeAndCurrencyAndCollectingGoesToTheBackend) {
    ConnectorHarness game;
    auto missions = game.Resolve<MissionsConnector>();
    std::vector<AddMissionData> seen;
    auto a = missions->AddMissionEvent().Subscribe([&](const AddMissionData& data) { seen.push_back(data); });
    game.InitGame();
    // Stops the test here if the list is short, because the next line reads the second element.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], AddMissionData("2", MissionType::PlugIn, 1, 1, 3, Currency::Gems));
    missions->Collect("2");
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/collectMission"});
}

TEST(WheelConnectorTest, TheSpinAnswerBecomesThePositionOfTheWonItem) {
    auto summary = Tests::Support::RulesSummary();
    // The added item goes to the end of the wheel. Its expected position 2, against 0 for w_gems,
    // shows that positions count from zero in table order.
    summary.Wheel->push_back({"w_money", Orvel::Core::State::Data::BoostType::Money, 0, 1});
    ConnectorHarness game(Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary));
    auto wheel = game.Resolve<WheelConnector>();
    std::vector<std::int32_t> positions;
    auto handle = wheel->SpinEvent().Subscribe([&](const SpinData& data) { positions.push_back(data.Id()); });
    game.Dispatch(GameCore::Events::SpinWheelEvent(ConnectorHarness::Token, "w_money"));
    game.Dispatch(GameCore::Events::SpinWheelEvent(ConnectorHarness::Token, "w_gems"));
    EXPECT_EQ(positions, (std::vector<std::int32_t>{2, 0}));
    // An id that is not on the wheel throws out of Dispatch to the caller, and no position is
    // raised for it.
    EXPECT_THROW(game.Dispatch(GameCore::Events::SpinWheelEvent(ConnectorHarness::Token, "w_unknown")),
                 Common::Utils::GameException);
    EXPECT_EQ(positions.size(), 2u);
    wheel->Spin(Currency::Ads);
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/spinWheel"});
}

TEST(ReferralConnectorTest, StartUpCarriesTheLoadedFiguresAndCopyPutsTheCodeOnTheClipboard) {
    ConnectorHarness game;
    auto state = std::make_shared<Orvel::Core::Network::Data::GameState>();
    state->ReferralCode = "FRIEND-42";
    state->Referrals = 3;
    state->ReferralRewards = 150;
    // Sets the session up again with the same token and configuration but with referral figures in
    // the state. This has to precede InitGame, which raises them.
    game.Session->Setup(std::string(ConnectorHarness::Token), std::nullopt, game.Config, state);
    auto referral = game.Resolve<ReferralConnector>();
    std::vector<ReferralData> seen;
    auto handle = referral->UpdateInfoEvent().Subscribe([&](const ReferralData& data) { seen.push_back(data); });
    game.InitGame();
    EXPECT_EQ(seen, std::vector<ReferralData>{ReferralData("FRIEND-42", 3, 150)});
    // A known text is put there first, so that a code left on the clipboard earlier cannot make
    // the check pass.
    Platform::Application::SetClipboardText("before");
    referral->Copy();
    EXPECT_EQ(Platform::Application::GetClipboardText(), "FRIEND-42");
}
