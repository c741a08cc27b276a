/*
 * Checks how the tab switcher orders its work: the working flag first, then the tab event, then
 * the request for an interstitial, and the current tab last. The fixture writes both events into
 * one journal and notes the flag as it stood during the tab event, so one list shows the whole
 * sequence. Switching to the tab already shown must leave the journal and the flag alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"

using GameCore::Connectors::AdsConnector;
using GameCore::Preloader::SessionData;
using UI::Tabs::Tab;
using UI::Tabs::TabSwitcher;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records, in order, each tab event (with the working flag as it stood then) and each interstitial.
class TabSwitcherTest : public ::testing::Test {
protected:
    TabSwitcherTest() {
        switcher.Setup(session, ads);
        handles.push_back(switcher.SwitchTabEvent().Subscribe([this](const Tab& tab) {
            // Reads the flag inside the handler, because a check after the switch could not tell
            // whether it was set before or after the event.
            journal.push_back("tab " + std::to_string(static_cast<int>(tab)) +
                              (session->Working() ? " working" : " paused"));
        }));
        handles.push_back(ads->ShowInterstitialEvent().Subscribe([this] { journal.push_back("interstitial"); }));
    }

    std::shared_ptr<SessionData> session = std::make_shared<SessionData>();
    std::shared_ptr<AdsConnector> ads = std::make_shared<AdsConnector>();
    TabSwitcher switcher;
    std::vector<std::string> journal;
    // Declared last, so the handles are destroyed before the journal, switcher and connectors they
    // refer to.
    std::vector<Common::Utils::DisposablePtr> handles;
};

TEST_F(TabSwitcherTest, StartsOnTheMainTabWithoutAnEvent) {
    EXPECT_EQ(switcher.CurrentTab(), Tab::Game);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TabSwitcherTest, SwitchingToTheShownTabDoesNothing) {
    // Set by hand, so that a repeat which wrongly paused the game would be noticed.
    session->SetWorking(true);
    switcher.SwitchTab(Tab::Game);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(session->Working());

    switcher.SwitchTab(Tab::Missions);
    // Removes the entries of the real change just made, leaving only what the repeat might add.
    journal.clear();
    switcher.SwitchTab(Tab::Missions);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(session->Working());
}

TEST_F(TabSwitcherTest, EveryRealChangeSetsTheFlagThenRaisesTheTabThenAsksForAnInterstitial) {
    session->SetWorking(true);
    switcher.SwitchTab(Tab::Shop);
    switcher.SwitchTab(Tab::Upgrades);
    switcher.SwitchTab(Tab::Referral);
    switcher.SwitchTab(Tab::Game);
    // Four changes give two entries each. Only the game tab, number 0, leaves the session working;
    // the other three pause it.
    EXPECT_THAT(journal, ElementsAre("tab 1 paused", "interstitial", "tab 2 paused", "interstitial", "tab 4 paused",
                                     "interstitial", "tab 0 working", "interstitial"));
    EXPECT_EQ(switcher.CurrentTab(), Tab::Game);
    EXPECT_TRUE(session->Working());
}

TEST_F(TabSwitcherTest, TheTabIsShownOnlyOnceTheSwitchHasFinished) {
    // A subscriber that switches again while the first switch runs sees the old tab as current, so
    // its own switch to the old tab is refused as a repeat.
    handles.push_back(switcher.SwitchTabEvent().Subscribe([this](const Tab&) {
        // Runs after the fixture's own handler, so its entry follows "tab 1 paused". It reads 0,
        // the game tab, although the event already names the shop.
        journal.push_back("current " + std::to_string(static_cast<int>(switcher.CurrentTab())));
    }));
    switcher.SwitchTab(Tab::Shop);
    EXPECT_THAT(journal, ElementsAre("tab 1 paused", "current 0", "interstitial"));
    EXPECT_EQ(switcher.CurrentTab(), Tab::Shop);
}

} // namespace
