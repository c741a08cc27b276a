#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Ads/AdMediation.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/UI/Popups/OfflineIncomePopup.h"
#include "Scripts/UI/TopPanel/ResourcesView.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Tests/Assets/Scenes/GameplayRun.h"

namespace {

using GameplaySceneTests::GameplayRun;
using Platform::Ads::AdMediation;
using Platform::Ads::AdOutcome;
using UI::Utils::LargeNumberFormatter;

const std::string Popup = "Canvas/Popups/OfflineIncomePopup";

std::size_t ShownMiners(const GameplayRun& game) { return game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count(); }

// What the popup was shown with, plain and multiplied.
std::pair<double, double> ShownIncome(const GameplayRun& game) {
    // Takes the numbers from the view model and not from the labels, so the comparisons work on
    // exact values instead of formatted text.
    const auto& vm = game.At(Popup).GetComponent<UI::Popups::OfflineIncomePopup>()->ViewModel();
    return {vm->Income(), vm->MultipliedIncome()};
}

// The backend counts the absence up to the moment it made the player, the popup up to the moment
// it showed, a fraction of a second later.
void ExpectPaid(double paid, double shown) { EXPECT_NEAR(paid, shown, shown * 0.002); }

// The money as the top panel shows it, which moves with the running simulation; BackendMoney is
// the backend's own figure.
double CounterMoney(const GameplayRun& game) {
    return game.At("Canvas/TopPanel/Resources").GetComponent<UI::TopPanel::ResourcesView>()->ViewModel()->Money().Value();
}

TEST(OfflineIncomeSceneTest, TakenPlainTheIncomeIsClaimedOnceAndThePlayerEarnsAndGetsBoxesFromThen) {
    GameplayRun game;
    ASSERT_TRUE(game.Shown(Popup));
    EXPECT_FALSE(game.Session()->Working());
    const auto [income, multiplied] = ShownIncome(game);
    EXPECT_GT(income, 0.0);
    EXPECT_DOUBLE_EQ(multiplied, income * 3); // the configuration's multiplier
    EXPECT_EQ(game.TextAt(Popup + "/Panel/Income"), LargeNumberFormatter::FormatNumber(income));
    EXPECT_EQ(game.TextAt(Popup + "/Panel/SkipButton/Label"), "Take " + LargeNumberFormatter::FormatNumber(income));
    EXPECT_EQ(game.TextAt(Popup + "/Panel/MultiplyButton/MultipliedIncome"),
              LargeNumberFormatter::FormatNumber(multiplied));
    const std::size_t minersAtStart = ShownMiners(game);

    game.Click(Popup + "/Panel/SkipButton");
    EXPECT_FALSE(game.Shown(Popup));
    EXPECT_TRUE(game.Session()->Working());
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/getOfflineIncome").size() == 1; }));
    game.Pump(30);
    const auto claims = game.RequestsTo("game/getOfflineIncome");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Form, (Tools::TestBackend::FormFields{{"multiply", "False"}}));
    const double paid = game.BackendMoney() - GameplayRun::LoadedMoney;
    ExpectPaid(paid, income);

    // The counter follows the running simulation, from the claimed money on.
    game.LetBackendClockRun();
    const double before = CounterMoney(game);
    EXPECT_GE(before, GameplayRun::LoadedMoney + paid);
    game.PumpFor(std::chrono::milliseconds(1500));
    EXPECT_GT(CounterMoney(game), before);

    // The box has come: it is asked for without a touch and its miner lands on the field.
    ASSERT_TRUE(game.PumpUntil([&] { return ShownMiners(game) == minersAtStart + 1; }));
    EXPECT_EQ(game.RequestsTo("game/spawnBox").size(), 1u);
    EXPECT_EQ(game.RequestsTo("game/getOfflineIncome").size(), 1u);
}

TEST(OfflineIncomeSceneTest, MultipliedTheIncomeFollowsTheAdvertisementAndIsNeverLeftUnclaimed) {
    struct Case {
        const char* name;
        std::optional<AdOutcome> outcome;
        bool failToShow;
        bool replaced;
        bool multiplied;
    };
    const Case cases[] = {
        {"watched to the end", AdOutcome::Completed, false, false, true},
        {"closed before the end", AdOutcome::ClosedEarly, false, false, false},
        {"failed to show", AdOutcome::Completed, true, false, false},
        // Still waiting (or on screen) when another rewarded request takes its place.
        {"replaced by a newer request", std::nullopt, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayRun game;
        ASSERT_TRUE(game.Shown(Popup));
        const auto [income, multiplied] = ShownIncome(game);
        AdMediation::Instance().Scripted().SetAutoOutcome(c.outcome);
        if (c.failToShow) {
            AdMediation::Instance().FailNextShow(Platform::Ads::AdType::Rewarded, "No fill");
        }

        game.Click(Popup + "/Panel/MultiplyButton");
        EXPECT_FALSE(game.Shown(Popup));
        if (c.replaced) {
            game.Pump(5);
            game.Resolve<GameCore::Connectors::AdsConnector>()->ShowRewarded([](bool) {});
        }
        ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/getOfflineIncome").size() == 1; }));
        game.Pump(30);
        const auto claims = game.RequestsTo("game/getOfflineIncome");
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].Form,
                  (Tools::TestBackend::FormFields{{"multiply", c.multiplied ? "True" : "False"}}));
        EXPECT_TRUE(game.Session()->Working());
        ExpectPaid(game.BackendMoney() - GameplayRun::LoadedMoney, c.multiplied ? multiplied : income);
    }
}

// An income offered and then replaced by another popup before the player answered it: left
// unclaimed, the simulation would stay paused with no box and no income.
TEST(OfflineIncomeSceneTest, AReplacedIncomeComesBackWhenThePopupOverItClosesAfterTheNoInternetPopupAndIsNeverLost) {
    const std::string alert = "Canvas/Popups/AlertPopup";
    const std::string noInternet = "Canvas/Popups/NoInternetPopup";
    GameplayRun game;
    ASSERT_TRUE(game.Shown(Popup));
    const auto shown = ShownIncome(game);
    const auto alerts = game.runtime->ProjectContainer()->Resolve<GameCore::Connectors::AlertConnector>();
    alerts->ShowAlert("elsewhere", "ok", nullptr);
    EXPECT_FALSE(game.Shown(Popup));
    game.Click(alert + "/Panel/Button");
    ASSERT_TRUE(game.Shown(Popup));
    EXPECT_EQ(ShownIncome(game), shown);

    // With a lost request waiting as well, the no-internet popup comes back first.
    game.backend->Faults().Set("game/getFreeGem", *Tools::TestBackend::ParseFault("status:500"));
    game.Resolve<GameCore::Connectors::FreeGemConnector>()->GetFreeGem();
    ASSERT_TRUE(game.PumpUntil([&] { return game.Shown(noInternet); }));
    alerts->ShowAlert("elsewhere", "ok", nullptr);
    game.Click(alert + "/Panel/Button");
    EXPECT_TRUE(game.Shown(noInternet));
    EXPECT_FALSE(game.Shown(Popup));
    EXPECT_FALSE(game.Session()->Working());

    // Reconnect plays on from the backend's record, where the income still waits: it is claimed.
    game.backend->Faults().ClearAll();
    const std::size_t states = game.RequestsTo("game/getState").size();
    game.Click(noInternet + "/Panel/Button");
    ASSERT_TRUE(game.PumpUntil([&] {
        return game.runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName &&
               game.RequestsTo("game/getState").size() > states;
    }));
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/getOfflineIncome").size() == 1; }));
    game.Pump(30);
    EXPECT_TRUE(game.Session()->Working());
    ExpectPaid(game.BackendMoney() - GameplayRun::LoadedMoney, shown.first);
}

} // namespace
