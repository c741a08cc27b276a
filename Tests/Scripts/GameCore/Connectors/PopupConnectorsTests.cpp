/*
 * Covers the connectors behind the popups, the bonuses and the progress values of the screen. A
 * test sets the player's records and the clock, then starts the game, calls a connector or ticks,
 * and compares the records raised with the requests sent. Popup connectors raise a record only
 * when their conditions hold, so several tests check the refused case before the accepted one.
 * Progress connectors instead work out their value on each Tick and notify only when it has
 * changed.
 */
#include "ConnectorHarness.h"

#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"
#include "Platform/Localization/Localization.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Events/AddBonusEvent.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace ConnectorTests;
using namespace GameCore::Connectors;
using namespace GameCore::Data;
using Orvel::Core::State::Data::BoostType;

namespace {

class PopupsConnectorTest : public ::testing::Test {
protected:
    void SetUp() override { popups = game.Resolve<PopupsConnector>(); }

    // The free gems unlock `seconds` from now (the cooldown is an hour).
    void GemsIn(double seconds) {
        // The unlock time is absolute and in clock ticks, so it is counted from the harness's
        // current time.
        game.Resolve<Orvel::Core::State::Repository::PlayerFreeGemRepository>()->Get(ConnectorHarness::Token)->SetUnlockTime(
            *game.Now + static_cast<std::int64_t>(seconds * ConnectorHarness::TicksPerSecond));
    }

    ConnectorHarness game;
    std::shared_ptr<PopupsConnector> popups;
};

} // namespace

TEST_F(PopupsConnectorTest, AnOfflineStartOffersTheLimitedIncomeAndItsMultipleEvenForOneSecondAway) {
    game.Place(0, 3);
    game.PlayerRecord()->SetMoney(5);
    // One second away is the shortest absence tried; it shows there is no minimum of several
    // seconds before the popup appears.
    game.PlayerRecord()->SetLastUpdate(*game.Now - ConnectorHarness::TicksPerSecond);
    std::vector<OfflineIncomeData> offered;
    auto handle = popups->OfflineIncomePopupEvent().Subscribe([&](const OfflineIncomeData& data) { offered.push_back(data); });
    // The argument says whether income was earned offline. With false nothing is offered, although
    // the last update lies in the past.
    game.InitGame(false);
    EXPECT_TRUE(offered.empty());
    game.InitGame(true);
    // Asks the same service for the same span of time, so the test checks what the popup carries
    // and not the income formula.
    const double income = game.Resolve<Orvel::Core::Commands::Services::IncomeService>()->CalculateIncomeLimited(
        ConnectorHarness::Token, *game.Now - ConnectorHarness::TicksPerSecond, *game.Now);
    // Guards the comparison below, which would also hold if both incomes were zero.
    EXPECT_GT(income, 0.0);
    EXPECT_EQ(offered, std::vector<OfflineIncomeData>{OfflineIncomeData(income, income * 3)});
}

// A game started again after a lost request: the player never left, so the seconds of the
// reload are claimed plain at once, and only a real launch or an account restore asks.
TEST_F(PopupsConnectorTest, AStartAfterALostRequestClaimsTheIncomeWithoutThePopupAndResumesTheGame) {
    using Launch = GameCore::Preloader::SessionData::LaunchReason;
    game.Place(0, 3);
    game.PlayerRecord()->SetLastUpdate(*game.Now - 5 * ConnectorHarness::TicksPerSecond);
    int offered = 0;
    auto handle = popups->OfflineIncomePopupEvent().Subscribe([&](const OfflineIncomeData&) { ++offered; });
    // Both launch reasons must lead to the popup, so the counter stands at 2 before the reconnect
    // is tried and must stay there.
    for (const Launch launch : {Launch::Start, Launch::Restore}) {
        game.Session->SetLaunch(launch);
        game.InitGame(true);
    }
    EXPECT_EQ(offered, 2);
    // Offering the income sends nothing; the claim waits for the player's answer.
    EXPECT_TRUE(game.Endpoints().empty());

    game.Session->SetLaunch(Launch::Reconnect);
    game.InitGame(true);
    EXPECT_EQ(offered, 2);
    EXPECT_TRUE(game.Session->Working());
    // The claim moves the last update up to the present. If it stayed five seconds back, the same
    // seconds could be counted a second time.
    EXPECT_EQ(game.PlayerRecord()->LastUpdate(), *game.Now) << "the claim is not credited again by the frames";
    game.WaitForRequests(1);
    const auto requests = game.Backend->Requests();
    EXPECT_EQ(requests[0].Endpoint, "game/getOfflineIncome");
    // The automatic claim takes the plain income, without the multiple that the popup offers.
    EXPECT_EQ(requests[0].Form, (Tools::TestBackend::FormFields{{"multiply", "False"}}));
}

TEST_F(PopupsConnectorTest, TheWindowOfTheOfflineIncomeIsCappedAtTheConfiguredLimit) {
    game.Place(0, 3);
    // 100,000 seconds away is far beyond the limit of 7200, so only the limit can decide the
    // amount.
    game.PlayerRecord()->SetLastUpdate(*game.Now - 100'000 * ConnectorHarness::TicksPerSecond);
    std::optional<OfflineIncomeData> offered;
    auto handle = popups->OfflineIncomePopupEvent().Subscribe([&](const OfflineIncomeData& data) { offered = data; });
    game.InitGame(true);
    // The expected value uses the calculation without a limit, but over the last 7200 seconds
    // only. The limit thus shortens the span of time; it does not cap the amount.
    const double capped = game.Resolve<Orvel::Core::Commands::Services::IncomeService>()->CalculateIncome(
        ConnectorHarness::Token, *game.Now - 7200 * ConnectorHarness::TicksPerSecond, *game.Now);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->Income(), capped);
}

TEST_F(PopupsConnectorTest, ANewHighestLevelShowsItAndTheLevelBefore) {
    std::vector<NewMinerPopupData> shown;
    auto handle = popups->NewMinerPopupEvent().Subscribe([&](const NewMinerPopupData& data) { shown.push_back(data); });
    // The event carries the new level only. For 6 the popup gets the entries of level 5 and level
    // 6, in that order.
    game.Dispatch(Orvel::Core::State::Events::MaxLevelIncreasedEvent(ConnectorHarness::Token, 6));
    EXPECT_EQ(shown, std::vector<NewMinerPopupData>{NewMinerPopupData({"m5", 5, 5.0}, {"m6", 6, 6.0})});
    // Level 1 has no level before it: the configuration's lookup fails.
    EXPECT_THROW(game.Dispatch(Orvel::Core::State::Events::MaxLevelIncreasedEvent(ConnectorHarness::Token, 1)),
                 std::out_of_range);
}

TEST_F(PopupsConnectorTest, TheRouletteShowsTheWonLevelAmongTheLevelsARandomBoxMayHold) {
    game.MinersRecord()->SetMaxLevelAchieved(3);
    std::optional<MinerRoulettePopupData> shown;
    auto handle = popups->MinerRoulettePopupEvent().Subscribe([&](const MinerRoulettePopupData& data) { shown = data; });
    popups->RollRandom(2);
    // ASSERT, because the lines below read through the optional, which must not be done while it
    // is empty.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Config(), MinerData(2));
    // With 3 as the highest level reached the variants are 1 to 3, and the won level 2 is one of
    // them.
    EXPECT_EQ(shown->Variants(), (std::vector<MinerData>{MinerData(1), MinerData(2), MinerData(3)}));
}

TEST_F(PopupsConnectorTest, TheRelocationPopupDescribesTheNextLocation) {
    game.MinersRecord()->SetMaxLevelAchieved(3);
    game.PlayerRecord()->SetMoney(640);
    std::optional<RelocationPopupData> shown;
    auto handle = popups->RelocationPopupEvent().Subscribe([&](const RelocationPopupData& data) { shown = data; });
    popups->ShowRelocation();
    // The first number is the next location and 25 its slot count, 5 x 5. The 3 and the 640 are
    // the player's own level and money as set above.
    EXPECT_EQ(shown, RelocationPopupData(2, 25, 8, 8, 4, 3, 640, 1000));
    // Emptied so that the check after the second call cannot be met by the first popup.
    shown.reset();
    game.Resolve<Orvel::Core::State::Repository::PlayerSlotsRepository>()->Get(ConnectorHarness::Token)->SetLevel(2);
    popups->ShowRelocation(); // the last location: there is no next one to describe
    EXPECT_FALSE(shown);
}

TEST_F(PopupsConnectorTest, TheGiftIsOfferedOnlyOnceTheGemsAreReady) {
    std::vector<GiftPopupData> shown;
    auto handle = popups->GiftPopupEvent().Subscribe([&](const GiftPopupData& data) { shown.push_back(data); });
    GemsIn(36); // progress 0.99
    popups->ShowGift();
    EXPECT_TRUE(shown.empty());
    // No time left means a progress of exactly 1, which already counts as ready.
    GemsIn(0);
    popups->ShowGift();
    EXPECT_EQ(shown, std::vector<GiftPopupData>{GiftPopupData(5)});
}

TEST_F(PopupsConnectorTest, TheBalanceAsksForTheLevelThenForAnEmailThenShowsTheGems) {
    // The table is shared by the process, so the texts are loaded here before the alert is built.
    // The {0} is filled with the unlock level 5.
    Platform::Localization::LocalizationTable::Shared().LoadJson(
        R"({"text-15lvl": "Reach level {0} first", "button-close": "Close"})");
    std::vector<std::string> alerts;
    auto a = game.Alerts->AlertPopupEvent().Subscribe([&](const AlertData& data) {
        alerts.push_back(data.Text() + "|" + data.ButtonLabel() + "|" + (data.ButtonAction() ? "action" : "none"));
    });
    std::vector<EmailData> emails;
    auto b = popups->EmailPopupEvent().Subscribe([&](const EmailData& data) { emails.push_back(data); });
    std::vector<BalanceData> balances;
    auto c = popups->BalancePopupEvent().Subscribe([&](const BalanceData& data) { balances.push_back(data); });

    // One level short of 5, so the first condition stops the call and the later ones are not
    // reached.
    game.MinersRecord()->SetMaxLevelAchieved(4);
    popups->ShowBalance();
    EXPECT_EQ(alerts, std::vector<std::string>{"Reach level 5 first|Close|none"});

    game.MinersRecord()->SetMaxLevelAchieved(5);
    // An empty address counts as none: the popup gets nullopt, the same as after the logout
    // further down.
    game.Session->SetEmail("");
    popups->ShowBalance();
    game.Session->SetEmail("me@x.io");
    game.PlayerRecord()->SetGems(42);
    popups->ShowBalance();
    // Logging out through the e-mail connector changes the session that the popups read, so the
    // next call asks for an address again although the gems are still there.
    game.Resolve<EmailConnector>()->Logout();
    popups->ShowBalance();
    // Still the single alert from level 4: from level 5 on, each call ends in one of the other two
    // popups.
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(emails, (std::vector<EmailData>{EmailData(std::nullopt), EmailData(std::nullopt)}));
    EXPECT_EQ(balances, std::vector<BalanceData>{BalanceData(42, ConnectorHarness::Token)});
}

TEST_F(PopupsConnectorTest, TheScreensRequestsReachTheirPopups) {
    std::vector<std::string> seen;
    auto a = popups->BonusPopupEvent().Subscribe([&](const BonusPopupData& data) {
        seen.push_back("bonus " + data.Id());
        // The first pair of parentheses fetches the stored function and the second calls it, as
        // the popup's button would.
        data.Callback()();
    });
    auto b = popups->WheelPopupEvent().Subscribe([&] { seen.push_back("wheel"); });
    auto c = popups->WheelRewardPopupEvent().Subscribe(
        [&](const WheelRewardData& data) { seen.push_back("reward " + data.Icon()->name + " " + data.Description()); });
    auto d = popups->EmailPopupEvent().Subscribe(
        [&](const EmailData& data) { seen.push_back("email " + data.Email().value_or("(none)")); });
    int accepted = 0;
    popups->ShowBonus("chip", [&] { ++accepted; });
    popups->SpinWheel();
    popups->ShowWheelReward(2);
    popups->ShowEmail();
    game.Session->SetEmail("me@x.io");
    popups->ShowEmail();
    // One list for all the popups, so the order is checked too, and a call that raised a second
    // popup would show as an extra entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"bonus chip", "wheel", "reward prize-2 prize text 2", "email (none)",
                                              "email me@x.io"}));
    // Counted through the function given to ShowBonus, which shows that the popup carries that
    // very callback.
    EXPECT_EQ(accepted, 1);
}

TEST(AdsConnectorRegistrationTest, TheAdsConnectorIsOneInstanceForTheScene) {
    ConnectorHarness game;
    // Shared pointers compare by address, so this holds only if both calls return the same object.
    EXPECT_EQ(game.Resolve<AdsConnector>(), game.Resolve<AdsConnector>());
}

namespace {

class BonusConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        bonuses = game.Resolve<BonusConnector>();
        handles.push_back(bonuses->AddBonusEvent().Subscribe([this](const AddBonusData& data) { offered.push_back(data); }));
        handles.push_back(bonuses->UseBonusEvent().Subscribe([this](const UseBonusData& data) { used.push_back(data); }));
    }

    ConnectorHarness game;
    std::shared_ptr<BonusConnector> bonuses;
    std::vector<Common::Utils::DisposablePtr> handles;
    std::vector<AddBonusData> offered;
    std::vector<UseBonusData> used;
};

} // namespace

TEST_F(BonusConnectorTest, OfferedFlyingBonusesAreRelayedById) {
    game.Dispatch(GameCore::Events::AddBonusEvent(ConnectorHarness::Token, "flash"));
    EXPECT_EQ(offered, std::vector<AddBonusData>{AddBonusData("flash")});
}

TEST_F(BonusConnectorTest, OnlyAMoneyBonusCarriesTheLargestMinerBonusOnTheField) {
    game.Place(0, 2);
    game.Place(30, 4); // outside the usable field, counted all the same
    auto applier = game.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>();
    applier->Apply(ConnectorHarness::Token, BoostType::PowerUp, 60, 2);
    // Applied with a length of 0, and it is still reported as used.
    applier->Apply(ConnectorHarness::Token, BoostType::Money, 0, 0);
    // The same two miners stand there for both bonuses, but the power-up reports 0 and only the
    // money bonus carries an amount.
    EXPECT_EQ(used, (std::vector<UseBonusData>{UseBonusData(BoostType::PowerUp, 0), UseBonusData(BoostType::Money, 20)}));
}

TEST_F(BonusConnectorTest, UsingABonusGoesThroughTheProxy) {
    bonuses->UseBonus("flash"); // no local action for any bonus but the wallet
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/useBonus"});
    EXPECT_EQ(game.Backend->Requests()[0].Form, (Tools::TestBackend::FormFields{{"id", "flash"}}));
}

namespace {

// Counts a progress value's notifications.
struct ProgressLog {
    // The lambda holds the address of this object, so a log has to stay where it was built.
    // Notifications would not follow a copy.
    explicit ProgressLog(Utils::Reactive::ReactiveProperty<float>& progress)
        : handle(progress.Subscribe([this](const float& value) { values.push_back(value); })) {}
    Common::Utils::DisposablePtr handle;
    std::vector<float> values;
};

} // namespace

TEST(ProgressConnectorTest, BalanceProgressIsTheHighestLevelOverTheUnlockLevelUnclampedOnEveryChange) {
    ConnectorHarness game;
    auto balance = game.Resolve<BalanceConnector>();
    EXPECT_EQ(balance->Progress().Value(), 0.0f); // until the first frame
    // Subscribing does not report the current value: the starting 0 is not in the list expected
    // below.
    ProgressLog log(balance->Progress());
    game.MinersRecord()->SetMaxLevelAchieved(2);
    game.Tick();
    game.Tick(); // unchanged: no notification
    game.MinersRecord()->SetMaxLevelAchieved(7);
    game.Tick();
    // Three ticks give two notifications, 2 / 5 = 0.4 and 7 / 5 = 1.4. The second is above 1 and
    // is not cut off.
    EXPECT_EQ(log.values, (std::vector<float>{2.0f / 5.0f, 7.0f / 5.0f}));
}

TEST(ProgressConnectorTest, FreeGemProgressFollowsTheCooldownAndGrowsPastOneAlsoWhilePaused) {
    ConnectorHarness game;
    auto freeGem = game.Resolve<FreeGemConnector>();
    auto record = game.Resolve<Orvel::Core::State::Repository::PlayerFreeGemRepository>()->Get(ConnectorHarness::Token);
    // 900 of the 3600 seconds are left, so the progress is 1 - 900 / 3600 = 0.75.
    record->SetUnlockTime(*game.Now + 900 * ConnectorHarness::TicksPerSecond);
    game.Tick();
    EXPECT_FLOAT_EQ(freeGem->Progress().Value(), 0.75f);
    // Now the gems are 900 seconds overdue, which gives 1 + 900 / 3600 = 1.25.
    game.Advance(1800);
    game.Tick();
    EXPECT_FLOAT_EQ(freeGem->Progress().Value(), 1.25f);
    // The game was never set in play here, yet both ticks moved the value. The box progress
    // differs: it reads a flat 1 while paused.
    EXPECT_FALSE(game.Session->Working());
    freeGem->GetFreeGem();
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/getFreeGem"});
}

TEST(ProgressConnectorTest, RelocationProgressIsTheHelpersNarrowedToSinglePrecision) {
    ConnectorHarness game;
    auto relocate = game.Resolve<RelocateConnector>();
    game.MinersRecord()->SetMaxLevelAchieved(2);
    game.PlayerRecord()->SetMoney(500);
    game.Tick();
    // Taken from the same helper, so the test checks that its value is passed on, not the formula
    // behind it.
    const double expected =
        game.Resolve<Orvel::Core::State::Utils::RelocateHelper>()->GetRelocationProgress(ConnectorHarness::Token);
    // Rules out a match of two zeros, which would also hold if the tick had not updated the value.
    EXPECT_GT(expected, 0.0);
    // The helper's double is narrowed before comparing. Compared directly, the two could differ by
    // the rounding alone.
    EXPECT_EQ(relocate->Progress().Value(), static_cast<float>(expected));
    relocate->Relocate();
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/relocate"});
}

TEST(OfflineIncomeConnectorTest, AnsweringThePopupResumesTheGameBeforeTheRequestWhateverTheAnswer) {
    ConnectorHarness game;
    auto offline = game.Resolve<OfflineIncomeConnector>();
    offline->MultiplyIncome(true);
    EXPECT_TRUE(game.Session->Working()); // set at once, before any answer
    game.WaitForRequests(1);
    // Put back to false, so that the second answer has to set it again for the check below to
    // hold.
    game.Session->SetWorking(false);
    offline->MultiplyIncome(false);
    EXPECT_TRUE(game.Session->Working());
    game.WaitForRequests(2);
    const auto requests = game.Backend->Requests();
    EXPECT_EQ(requests[0].Endpoint, "game/getOfflineIncome");
    // The flag travels as text with a capital letter, "True" or "False".
    EXPECT_EQ(requests[0].Form, (Tools::TestBackend::FormFields{{"multiply", "True"}}));
    EXPECT_EQ(requests[1].Form, (Tools::TestBackend::FormFields{{"multiply", "False"}}));
    EXPECT_TRUE(game.Session->Working()); // the lost connection changes nothing
}
