/*
 * Checks the top panel from the outside: what its texts, fills and highlights show, and which
 * events its buttons raise. The fixture wires a tab switcher, the harness's connectors and a panel
 * built into the active scene; the tests then reach the panel's parts by object name. Values go in
 * through dispatched events or a connector's Progress, and come back as text, fill amount or
 * enabled state. Taps go the other way, from a button click to subscribers that write into a log.
 * The progress values must be set before the panel's Setup, because one test checks which of them
 * the panel picks up at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Gameplay/TopPanelTemplate.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/TopPanel/TopPanelSetup.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"

using namespace GameCore::Connectors;
using ConnectorTests::ConnectorHarness;
using Platform::Engine::GameObject;
using UI::Tabs::Tab;
using UI::Tabs::TabSwitcher;
using UI::TopPanel::TopPanelSetup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace Events = Orvel::Core::State::Events;

// The top panel as the scene holds it, set up on the real connectors; the relocation and balance
// fills already have a value when the panel is set up, the free-gem fill too.
class TopPanelTest : public ::testing::Test {
protected:
    // The three progress values differ, so a fill wired to the wrong connector would show another
    // button's number.
    TopPanelTest() {
        switcher->Setup(game.Session, game.Resolve<AdsConnector>());
        game.Resolve<FreeGemConnector>()->Progress().Set(0.5f);
        game.Resolve<RelocateConnector>()->Progress().Set(0.25f);
        game.Resolve<BalanceConnector>()->Progress().Set(0.75f);
        panel = &Assets::Gameplay::BuildTopPanel(runtime.ActiveScene().CreateRoot("Canvas"));
        panel->Setup(game.Resolve<PlayerConnector>(), game.Resolve<FreeGemConnector>(), game.Resolve<RelocateConnector>(),
                     game.Resolve<BalanceConnector>(), game.Resolve<PopupsConnector>(), switcher);
    }

    // The name must exist in the active scene, because the result of Find is dereferenced without
    // a check.
    GameObject& Part(const std::string& name) { return *runtime.ActiveScene().Find(name); }
    std::string TextOf(const std::string& name) { return Part(name).GetComponent<Platform::UI::Text>()->GetText(); }
    // Relies on the child order under the button: the fill image is child 0, the highlight child
    // 1.
    Platform::UI::Image& Fill(const std::string& button) {
        return *Part(button).Child(0).GetComponent<Platform::UI::Image>();
    }
    bool Highlighted(const std::string& button) {
        return Part(button).Child(1).GetComponent<Platform::UI::Image>()->Enabled();
    }
    void Tap(const std::string& name) { Part(name).GetComponent<Platform::UI::Button>()->Click(); }

    // Declared first, so the engine runtime exists before the other members and is destroyed after
    // them.
    Platform::Engine::Runtime runtime;
    ConnectorHarness game;
    std::shared_ptr<TabSwitcher> switcher = std::make_shared<TabSwitcher>();
    TopPanelSetup* panel = nullptr;
};

TEST_F(TopPanelTest, CountersShowTheBalancesInShortFormFromTheStartAndOnEveryChange) {
    // Both balances are written before InitGame, so the first texts must come from the starting
    // state and not from the events dispatched below. 1,234,567 is 1.234567 million and shows as
    // 1.23M.
    game.PlayerRecord()->SetMoney(1'234'567);
    game.PlayerRecord()->SetGems(1500);
    game.InitGame();
    EXPECT_EQ(TextOf("Money"), "1.23M");
    EXPECT_EQ(TextOf("Gems"), "1.50K");

    // Both new amounts are below a thousand, so the suffix and the decimals must disappear as
    // well.
    game.Dispatch(Events::ChangeMoneyEvent(ConnectorHarness::Token, 999));
    game.Dispatch(Events::ChangeGemsEvent(ConnectorHarness::Token, 7));
    EXPECT_EQ(TextOf("Money"), "999");
    EXPECT_EQ(TextOf("Gems"), "7");
}

TEST_F(TopPanelTest, TheFreeGemFillWaitsForAChangeWhileTheOtherTwoShowTheirValueAtOnce) {
    // The constructor set 0.5 before Setup, yet this fill still reads 0, while the other two
    // already show their 0.25 and 0.75.
    EXPECT_FLOAT_EQ(Fill("FreeGem").FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Fill("Relocate").FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Fill("Balance").FillAmount(), 0.75f);

    // 0.6 differs from the 0.5 held since the constructor, so this Set is a change and reaches the
    // fill.
    game.Resolve<FreeGemConnector>()->Progress().Set(0.6f);
    EXPECT_FLOAT_EQ(Fill("FreeGem").FillAmount(), 0.6f);
}

TEST_F(TopPanelTest, TheHighlightIsOnExactlyFromOneAndAFillAboveOneIsFull) {
    struct Case {
        float progress;
        float fill;
        bool highlighted;
    };
    // 0.999 sits just below the threshold, and 2.5 is cut to a full fill. The closing 0 follows
    // two highlighted cases, so it also proves that the highlight goes off again.
    const std::vector<Case> cases = {{0.999f, 0.999f, false}, {1.0f, 1.0f, true}, {2.5f, 1.0f, true}, {0.0f, 0.0f, false}};
    for (const Case& test : cases) {
        game.Resolve<RelocateConnector>()->Progress().Set(test.progress);
        EXPECT_FLOAT_EQ(Fill("Relocate").FillAmount(), test.fill) << test.progress;
        EXPECT_EQ(Highlighted("Relocate"), test.highlighted) << test.progress;
    }
}

TEST_F(TopPanelTest, TapsGoToTheTabSwitcherAndThePopupsConnector) {
    std::vector<std::string> seen;
    auto popups = game.Resolve<PopupsConnector>();
    std::vector<Common::Utils::DisposablePtr> handles;
    // The tab is logged by its enum value, so the shop button is expected to give "tab 1".
    handles.push_back(switcher->SwitchTabEvent().Subscribe(
        [&](const Tab& tab) { seen.push_back("tab " + std::to_string(static_cast<int>(tab))); }));
    handles.push_back(popups->EmailPopupEvent().Subscribe([&](const GameCore::Data::EmailData&) { seen.push_back("email"); }));
    handles.push_back(popups->RelocationPopupEvent().Subscribe(
        [&](const GameCore::Data::RelocationPopupData&) { seen.push_back("relocation"); }));
    handles.push_back(popups->GiftPopupEvent().Subscribe([&](const GameCore::Data::GiftPopupData&) { seen.push_back("gift"); }));
    handles.push_back(game.Alerts->AlertPopupEvent().Subscribe([&](const GameCore::Data::AlertData&) { seen.push_back("alert"); }));

    // Set to true first, so that the false after the tap proves that the tap cleared it.
    game.Session->SetWorking(true);
    Tap("ShopButton");
    EXPECT_FALSE(game.Session->Working());
    Tap("Settings"); // opens the settings panel, whose account button asks for the e-mail popup
    EXPECT_TRUE(Part("SettingsPanel").ActiveSelf());
    Tap("Account");
    EXPECT_FALSE(Part("SettingsPanel").ActiveSelf());
    Tap("Relocate");
    Tap("Balance"); // the balance is locked at the first level: the connector answers with an alert
    Tap("FreeGem"); // the free gems are not ready: the connector opens nothing
    // ElementsAre compares the whole list in order. A "gift" from the last tap, an entry from the
    // Settings tap or a repeated event would therefore fail here.
    EXPECT_THAT(seen, ElementsAre("tab 1", "email", "relocation", "alert"));
}

} // namespace
