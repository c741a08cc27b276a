#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ads/AdMediation.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/UI/InputField.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Connectors/WheelConnector.h"
#include "Scripts/UI/Popups/EmailPopup.h"
#include "Scripts/UI/Popups/PopupSystemSetup.h"
#include "Scripts/UI/Popups/WheelPopup.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Tests/Assets/Scenes/GameplayRun.h"

namespace {

using GameplaySceneTests::GameplayRun;
using Platform::Ads::AdMediation;
using Platform::Ads::AdOutcome;

// Ends with a slash, so a popup's name can be appended directly.
const std::string Popups = "Canvas/Popups/";

// Pointer input on the object's position, through the input system.
void Tap(GameplayRun& game, const std::string& path) {
    const auto at = game.At(path).Rect().Position();
    game.runtime->Input().PointerDown({at.x, at.y});
    // Press and release fall into different frames, as with a real finger. The two pumps after the
    // release give the click time to take effect before the caller looks.
    game.Pump(1);
    game.runtime->Input().PointerUp({at.x, at.y});
    game.Pump(2);
}

// The settings button, then the settings panel's e-mail account button.
void OpenAccount(GameplayRun& game) {
    Tap(game, "Canvas/TopPanel/Settings");
    Tap(game, "Canvas/Overlay/SettingsPanel/Panel/Account");
}

// The tap puts the focus on the field, which then receives the text. Typing adds to what the field
// already holds, so a field that is used again has to be emptied first.
void Type(GameplayRun& game, const std::string& path, const std::string& text) {
    Tap(game, path);
    game.runtime->Input().TypeText(text);
    game.Pump(1);
}

// Takes the offline income plain, so that the game runs with no popup on screen.
void StartPlaying(GameplayRun& game) {
    // The popup must be gone before a test taps anything else. The extra pumps after the request
    // give its answer time to arrive.
    Tap(game, Popups + "OfflineIncomePopup/Panel/SkipButton");
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/getOfflineIncome").size() == 1; }));
    game.Pump(10);
}

bool Showing(GameplayRun& game, const std::string& popup) { return game.Shown(Popups + popup); }

TEST(PlayPopupsSceneTest, TheRelocationPopupMovesToTheNextLocationAndTheFieldIsRebuiltForIt) {
    // At the third location (20 slots) with what the fourth (30 slots) asks for.
    GameplayRun game([](nlohmann::ordered_json& state) {
        state["Miners"]["MaxLevelAchieved"] = 18;
        state["Player"]["Money"] = 2e7;
    });
    StartPlaying(game);
    const std::size_t cellsBefore = game.Resolve<UI::Utils::GameplayViewStorage>()->Cells().Count();
    Tap(game, "Canvas/TopPanel/Relocate");
    ASSERT_TRUE(Showing(game, "RelocationPopup"));
    EXPECT_EQ(game.TextAt(Popups + "RelocationPopup/Panel/Level"), "4");
    EXPECT_TRUE(game.At(Popups + "RelocationPopup/Panel/RelocateButton").GetComponent<Platform::UI::Button>()->Interactable());
    Tap(game, Popups + "RelocationPopup/Panel/RelocateButton");
    EXPECT_FALSE(Showing(game, "RelocationPopup"));
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/relocate").size() == 1; }));
    game.Pump(20);
    // The fourth location's field is larger (its own size, plus a row while the slots bonus holds).
    EXPECT_GE(game.Resolve<UI::Utils::GameplayViewStorage>()->Cells().Count(), 30u);
    EXPECT_GT(game.Resolve<UI::Utils::GameplayViewStorage>()->Cells().Count(), cellsBefore);
}

TEST(PlayPopupsSceneTest, AtTheLastLocationNothingIsOffered) {
    GameplayRun game([](nlohmann::ordered_json& state) { state["Slots"]["Level"] = 7; });
    StartPlaying(game);
    game.Resolve<GameCore::Connectors::PopupsConnector>()->ShowRelocation();
    Tap(game, "Canvas/TopPanel/Relocate");
    EXPECT_FALSE(Showing(game, "RelocationPopup"));
    EXPECT_EQ(game.At("Canvas/Popups").GetComponent<UI::Popups::PopupSystemSetup>()->Current(), nullptr);
}

TEST(PlayPopupsSceneTest, AMergeToANewHighestLevelShowsTheNewMinerPopup) {
    // A second miner of the highest level (13) beside the one in slot 0.
    GameplayRun game([](nlohmann::ordered_json& state) { state["Miners"]["Miners"]["4"] = 13; });
    StartPlaying(game);
    auto storage = game.Resolve<UI::Utils::GameplayViewStorage>();
    const auto from = storage->GetCellView(4)->Rect().Position();
    const auto to = storage->GetCellView(0)->Rect().Position();
    Platform::Input::InputScript().Drag({from.x, from.y}, {to.x, to.y}, 10).Attach(*game.runtime);
    ASSERT_TRUE(game.PumpUntil([&] { return Showing(game, "NewMinerPopup"); }, 60));
    EXPECT_EQ(game.TextAt(Popups + "NewMinerPopup/Panel/Level"), "13");
    ASSERT_TRUE(game.PumpUntil([&] { return game.Shown(Popups + "NewMinerPopup/Panel/Button"); }, 120));
    EXPECT_EQ(game.TextAt(Popups + "NewMinerPopup/Panel/Level"), "14");
    Tap(game, Popups + "NewMinerPopup/Panel/Button");
    EXPECT_FALSE(Showing(game, "NewMinerPopup"));
}

TEST(PlayPopupsSceneTest, ARandomBoxRollsTheRouletteThenShowsTheWin) {
    GameplayRun game;
    StartPlaying(game);
    game.Resolve<GameCore::Connectors::PopupsConnector>()->RollRandom(4);
    ASSERT_TRUE(Showing(game, "MinerRoulettePopup"));
    EXPECT_EQ(game.TextAt(Popups + "MinerRoulettePopup/Panel/Window/Spinner/WinCell/Level"), "4");
    ASSERT_TRUE(game.PumpUntil([&] { return Showing(game, "RouletteWinPopup"); }, 200));
    EXPECT_EQ(game.TextAt(Popups + "RouletteWinPopup/Panel/Level"), "4");
}

// The wheel's angle once its turn has ended, and the prize the backend answered.
struct WheelOutcome {
    // A list and not a single value, so that a spin answered twice is noticed.
    std::vector<std::int32_t> answered;
    std::size_t requests = 0;
};

// Opens the wheel, taps the given button once or twice and reports what was answered and how many
// requests were sent. It serves both the gem spin and the advertisement spin.
WheelOutcome SpinTheWheel(GameplayRun& game, const std::string& button, bool tapTwice) {
    WheelOutcome outcome;
    auto wheelConnector = game.Resolve<GameCore::Connectors::WheelConnector>();
    // Subscribed before the tap so that the answer cannot be missed. The handler writes to the
    // local outcome by reference, so the subscription is disposed of before the function returns.
    const auto heard =
        wheelConnector->SpinEvent().Subscribe([&](const GameCore::Data::SpinData& spin) { outcome.answered.push_back(spin.Id()); });
    game.Resolve<GameCore::Connectors::PopupsConnector>()->SpinWheel();
    // EXPECT is needed here, because the ASSERT macros work only in functions that return void.
    EXPECT_TRUE(Showing(game, "WheelPopup"));
    Tap(game, Popups + "WheelPopup/Panel/ButtonsPanel/" + button);
    if (tapTwice) {
        Tap(game, Popups + "WheelPopup/Panel/ButtonsPanel/" + button);
    }
    // The result is ignored on purpose: when an advertisement is not watched, no answer comes, the
    // wait runs to its limit, and zero requests is the expected outcome.
    game.PumpUntil([&] { return !outcome.answered.empty(); }, 120);
    game.Pump(10);
    outcome.requests = game.RequestsTo("game/spinWheel").size();
    heard->Dispose();
    return outcome;
}

TEST(PlayPopupsSceneTest, AGemSpinIsPaidOnceTurnsToTheAnsweredPrizeAndShowsItsReward) {
    GameplayRun game;
    StartPlaying(game);
    const auto outcome = SpinTheWheel(game, "SpinForGemsButton", true);
    EXPECT_EQ(outcome.requests, 1u) << "a second tap while waiting sends nothing";
    ASSERT_EQ(outcome.answered.size(), 1u);
    EXPECT_EQ(game.RequestsTo("game/spinWheel")[0].Form.back().second, "Gems");
    ASSERT_TRUE(game.PumpUntil([&] { return Showing(game, "WheelRewardPopup"); }, 420));
    const auto& wheel = *game.At(Popups + "WheelPopup").GetComponent<UI::Popups::WheelPopup>();
    EXPECT_FLOAT_EQ(game.At(Popups + "WheelPopup/Panel/Wheel").Rect().LocalRotation(),
                    UI::Popups::WheelPopup::TargetAngle(wheel.Rewards(), wheel.Turns(), outcome.answered[0]));
    EXPECT_EQ(wheel.Rewards(), 8);
}

TEST(PlayPopupsSceneTest, TheWheelsMoneyPrizeShowsWhatItPaysNow) {
    GameplayRun game;
    StartPlaying(game);
    const auto amounts = game.Resolve<GameCore::Connectors::WheelConnector>()->PrizeAmounts();
    ASSERT_EQ(amounts.size(), 8u);
    ASSERT_TRUE(amounts[1].has_value()) << "the fixture's second prize is the money prize";
    EXPECT_GT(*amounts[1], 0.0);
    for (std::size_t p = 0; p < amounts.size(); ++p) {
        EXPECT_EQ(amounts[p].has_value(), p == 1) << p;
    }
    game.Resolve<GameCore::Connectors::PopupsConnector>()->SpinWheel();
    ASSERT_TRUE(Showing(game, "WheelPopup"));
    EXPECT_EQ(game.TextAt(Popups + "WheelPopup/Panel/Wheel/Sector-1/Label"),
              "Money\n" + UI::Utils::LargeNumberFormatter::FormatNumber(*amounts[1]));
}

TEST(PlayPopupsSceneTest, AnAdvertisementSpinTakesPlaceOnlyWhenWatchedAndTheButtonsComeBackOtherwise) {
    struct Case {
        const char* name;
        std::optional<AdOutcome> outcome;
        bool failToShow;
        std::size_t spins;
    };
    const std::vector<Case> cases = {
        {"watched to the end", AdOutcome::Completed, false, 1},
        {"failed to show", AdOutcome::Completed, true, 0},
        {"closed before the end", AdOutcome::ClosedEarly, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayRun game;
        StartPlaying(game);
        AdMediation::Instance().Scripted().SetAutoOutcome(c.outcome);
        if (c.failToShow) {
            AdMediation::Instance().FailNextShow(Platform::Ads::AdType::Rewarded, "no fill");
        }
        const auto outcome = SpinTheWheel(game, "SpinForAdsButton", true);
        EXPECT_EQ(outcome.requests, c.spins);
        const auto& wheel = *game.At(Popups + "WheelPopup").GetComponent<UI::Popups::WheelPopup>();
        if (c.spins == 1) {
            EXPECT_EQ(game.RequestsTo("game/spinWheel")[0].Form.back().second, "Ads");
        } else {
            EXPECT_FALSE(wheel.SpinPending()) << "the spin buttons take taps again";
            EXPECT_TRUE(Showing(game, "WheelPopup"));
        }
    }
}

// Common prefix of the popup's views: Registration, Login and Logged lie below it.
const std::string Email = Popups + "EmailPopup/Panel/";

TEST(PlayPopupsSceneTest, TheEmailPopupRegistersOnlyMatchingConfirmationsAndTheBalanceFollows) {
    GameplayRun game;
    StartPlaying(game);
    // Above the balance unlock level, with no e-mail bound: the balance asks for one.
    Tap(game, "Canvas/TopPanel/Balance");
    ASSERT_TRUE(Showing(game, "EmailPopup"));
    Type(game, Email + "Registration/Step1/EmailInput", "me@x.io");
    Type(game, Email + "Registration/Step1/EmailConfirmInput", "me@x.io");
    Tap(game, Email + "Registration/Step1/NextButton");
    Type(game, Email + "Registration/Step2/PasswordInput", "pw1");
    Type(game, Email + "Registration/Step2/PasswordConfirmInput", "pw2");
    Tap(game, Email + "Registration/Step2/DoneButton");
    game.Pump(10);
    EXPECT_TRUE(game.RequestsTo("user/registerEmail").empty());
    EXPECT_FALSE(Showing(game, "EmailPopup")) << "a refused registration closes the popup";

    OpenAccount(game);
    ASSERT_TRUE(Showing(game, "EmailPopup"));
    Tap(game, Email + "Registration/Step1/NextButton");
    EXPECT_EQ(game.At(Email + "Registration/Step2/PasswordInput").GetComponent<Platform::UI::InputField>()->GetText(), "");
    Type(game, Email + "Registration/Step2/PasswordInput", "pw1");
    Type(game, Email + "Registration/Step2/PasswordConfirmInput", "pw1");
    Tap(game, Email + "Registration/Step2/DoneButton");
    ASSERT_TRUE(game.PumpUntil([&] { return Showing(game, "AlertPopup"); }, 200));
    EXPECT_EQ(game.RequestsTo("user/registerEmail").size(), 1u);
    EXPECT_EQ(game.Session()->Email(), "me@x.io");
    Tap(game, Popups + "AlertPopup/Panel/Button");

    Tap(game, "Canvas/TopPanel/Balance");
    EXPECT_TRUE(Showing(game, "BalancePopup"));
    Tap(game, Popups + "BalancePopup/Panel/CloseButton");

    // Log-out forgets the e-mail: the balance asks for one again.
    OpenAccount(game);
    Tap(game, Email + "Logged/LogoutButton");
    EXPECT_TRUE(game.Shown(Email + "Login"));
    Tap(game, Email + "CloseButton");
    Tap(game, "Canvas/TopPanel/Balance");
    EXPECT_TRUE(Showing(game, "EmailPopup"));
}

// The account is bound (or not) whatever the screen shows by the time the answer comes: a success
// is confirmed anyway, while a failure closes only the showing that asked.
TEST(PlayPopupsSceneTest, ALateRegistrationIsConfirmedOverANewerShowingAndALateFailureLeavesItAlone) {
    struct Case {
        const char* email;
        const char* fault; // the backend's answer comes late, or not in time at all
        bool confirmed;
    };
    for (const Case& c : {Case{"late@x.io", "delay:600", true}, Case{"lost@x.io", "delay:3500", false}}) {
        SCOPED_TRACE(c.fault);
        GameplayRun game;
        StartPlaying(game);
        game.backend->Faults().Set("user/registerEmail", *Tools::TestBackend::ParseFault(c.fault));
        OpenAccount(game);
        Type(game, Email + "Registration/Step1/EmailInput", c.email);
        Type(game, Email + "Registration/Step1/EmailConfirmInput", c.email);
        Tap(game, Email + "Registration/Step1/NextButton");
        Type(game, Email + "Registration/Step2/PasswordInput", "pw");
        Type(game, Email + "Registration/Step2/PasswordConfirmInput", "pw");
        Tap(game, Email + "Registration/Step2/DoneButton");
        Tap(game, Email + "CloseButton");
        OpenAccount(game);
        if (c.confirmed) {
            ASSERT_TRUE(game.PumpUntil([&] { return Showing(game, "AlertPopup"); }, 400));
            EXPECT_EQ(game.Session()->Email(), c.email);
            EXPECT_FALSE(Showing(game, "EmailPopup")) << "the confirmation replaces the newer showing";
        } else {
            game.PumpFor(std::chrono::milliseconds(3600));
            EXPECT_EQ(game.Session()->Email(), std::nullopt);
            EXPECT_TRUE(Showing(game, "EmailPopup")) << "the newer showing stays";
            EXPECT_TRUE(game.Shown(Email + "Registration"));
            EXPECT_FALSE(Showing(game, "AlertPopup"));
        }
    }
}

TEST(PlayPopupsSceneTest, ALoginShowsTheLoggedInViewOnlyOnceRestoredAndRestartsTheGameUnderTheAccount) {
    GameplayRun game;
    StartPlaying(game);
    const std::string other = game.backend->Accounts().LogIn("device-other").Token;
    ASSERT_EQ(game.backend->Accounts().Register(other, "mine@x.io", "right"),
              Tools::TestBackend::AccountTable::Outcome::Done);
    const std::string before = game.Session()->Token().value();

    OpenAccount(game);
    Tap(game, Email + "Registration/LoginButton");
    Type(game, Email + "Login/EmailInput", "mine@x.io");
    Type(game, Email + "Login/PasswordInput", "wrong");
    Tap(game, Email + "Login/LoginButton");
    EXPECT_TRUE(game.Shown(Email + "Login"));
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("user/restoreByEmail").size() == 1; }));
    game.Pump(10);
    EXPECT_TRUE(game.Shown(Email + "Login")) << "refused: back at the login with the e-mail kept";
    EXPECT_EQ(game.At(Email + "Login/EmailInput").GetComponent<Platform::UI::InputField>()->GetText(), "mine@x.io");
    EXPECT_EQ(game.Session()->Token(), before);

    game.At(Email + "Login/PasswordInput").GetComponent<Platform::UI::InputField>()->SetText("");
    Type(game, Email + "Login/PasswordInput", "right");
    Tap(game, Email + "Login/LoginButton");
    const std::size_t loadedStates = game.RequestsTo("game/getState").size();
    ASSERT_TRUE(game.PumpUntil([&] { return game.Session()->Token() == other; }));
    // The game starts again from the launch and comes back under the restored account, whose token
    // it keeps rather than logging the device in again.
    ASSERT_TRUE(game.PumpUntil([&] {
        return game.runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName &&
               game.RequestsTo("game/getState").size() > loadedStates;
    }));
    game.Pump(20);
    EXPECT_EQ(game.Session()->Token(), other);
    EXPECT_EQ(game.Session()->Email(), "mine@x.io");
    EXPECT_EQ(game.RequestsTo("user/login").size(), 1u);
    EXPECT_NE(game.RequestsTo("game/getState").back().Target.find(other), std::string::npos);
    EXPECT_NE(game.RequestsTo("game/getConfig").back().Target.find(other), std::string::npos);
}

TEST(PlayPopupsSceneTest, DeleteForgetsTheEmailOnceConfirmedAndTheBalanceAsksForOneAgain) {
    GameplayRun game;
    StartPlaying(game);
    ASSERT_EQ(game.backend->Accounts().Register(game.Session()->Token().value(), "me@x.io", "pw"),
              Tools::TestBackend::AccountTable::Outcome::Done);
    game.Session()->SetEmail("me@x.io");
    OpenAccount(game);
    EXPECT_TRUE(game.Shown(Email + "Logged"));
    Tap(game, Email + "Logged/DeleteButton");
    EXPECT_TRUE(game.Shown(Email + "Registration"));
    ASSERT_TRUE(game.PumpUntil([&] { return !game.Session()->Email(); }));
    EXPECT_EQ(game.RequestsTo("user/delete").size(), 1u);
    Tap(game, Email + "CloseButton");
    Tap(game, "Canvas/TopPanel/Balance");
    EXPECT_TRUE(Showing(game, "EmailPopup"));
}

} // namespace
