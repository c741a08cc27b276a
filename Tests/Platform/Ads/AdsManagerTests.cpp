/*
 * Drives an AdsManager through loading, showing, failing and switching off ads, with scripted
 * mediation and a hand-moved clock instead of real networks. Listen writes the manager's events
 * into one list, and Pass moves the time and runs the queued continuations that deliver them. Show
 * and Finish only queue their events, so the tests look at the list both before and after a Pass.
 * The main thread and the mediation are shared singletons, hence the reset around each test.
 */
#include "Platform/Ads/AdMediation.h"
#include "Platform/Ads/AdsManager.h"
#include "Platform/Tasks/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Ads::AdMediation;
using Platform::Ads::AdMetadata;
using Platform::Ads::AdOutcome;
using Platform::Ads::AdsManager;
using Platform::Ads::AdType;
using Platform::Ads::PriceAccuracy;
using Platform::Tasks::MainThread;

class AdsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Both are reset before and after, so that neither queued work nor a scripted fill or
        // outcome reaches another test.
        MainThread::Instance().Reset();
        AdMediation::Instance().Reset();
    }
    void TearDown() override {
        MainThread::Instance().Reset();
        AdMediation::Instance().Reset();
    }

    // Lets the given scaled time pass, then runs continuation phases until the queue settles.
    static void Pass(double seconds) {
        MainThread::Instance().AdvanceTime(seconds);
        // A continuation may queue another one, so a single phase would not be enough to see a
        // chain of events through.
        for (int i = 0; i < 4; ++i) {
            MainThread::Instance().RunPhase();
        }
    }

    // Records every event of the manager in order.
    void Listen(AdsManager& manager) {
        // The handlers capture the fixture, which outlives the managers because each of those is a
        // local of a test body.
        manager.InterstitialLoaded().Add([this] { events.push_back("interstitial loaded"); });
        manager.RewardedLoaded().Add([this] { events.push_back("rewarded loaded"); });
        manager.InterstitialOpening().Add([this](const AdMetadata& ad) {
            events.push_back("interstitial opening");
            openings.push_back(ad);
        });
        manager.RewardedOpening().Add([this](const AdMetadata& ad) {
            events.push_back("rewarded opening");
            openings.push_back(ad);
        });
        manager.RewardedCompleted().Add([this] { events.push_back("rewarded completed"); });
        manager.RewardedFailedToShow().Add([this](const std::string& error) { events.push_back("failed: " + error); });
        manager.RewardedClosed().Add([this] { events.push_back("rewarded closed"); });
    }

    std::vector<std::string> events;
    std::vector<AdMetadata> openings;
};

TEST_F(AdsManagerTest, LoadsBothTypesByItselfAfterTheLoadTime) {
    AdsManager manager;
    Listen(manager);
    EXPECT_FALSE(manager.IsReady(AdType::Interstitial));
    // Half of the load time: nothing may be reported yet. The second half brings the total to 1.0
    // and both ads arrive.
    Pass(0.5);
    EXPECT_TRUE(events.empty());
    Pass(0.5);
    EXPECT_TRUE(manager.IsReady(AdType::Interstitial));
    EXPECT_TRUE(manager.IsReady(AdType::Rewarded));
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded", "rewarded loaded"}));
}

TEST_F(AdsManagerTest, KeepsTryingWhileTheNetworksHaveNoFill) {
    // Set before the manager exists, so that its very first load already finds no ad.
    AdMediation::Instance().SetFill(AdType::Rewarded, false);
    AdsManager manager;
    Listen(manager);
    Pass(1.0);
    // The second pass gives a retry time to fail too; only then is the fill restored, and the next
    // pass must succeed without any call to the manager.
    Pass(1.0);
    EXPECT_FALSE(manager.IsReady(AdType::Rewarded));
    AdMediation::Instance().SetFill(AdType::Rewarded, true);
    Pass(1.0);
    EXPECT_TRUE(manager.IsReady(AdType::Rewarded));
}

TEST_F(AdsManagerTest, RewardedWatchedToTheEndCompletesBeforeItClosesNeverInsideShow) {
    AdMediation::Instance().SetOpeningMetadata(AdType::Rewarded, "Net A", 2.5, PriceAccuracy::Bid);
    AdsManager manager;
    Listen(manager);
    Pass(1.0);
    events.clear();
    manager.Show(AdType::Rewarded);
    // Show has returned, yet no event was delivered; the ad is already used up, though, so the
    // type is no longer ready.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(manager.IsReady(AdType::Rewarded));
    // Zero seconds runs what is queued without letting a reload finish, which would add a loaded
    // event to the list.
    Pass(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded opening", "rewarded completed", "rewarded closed"}));
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].type, AdType::Rewarded);
    EXPECT_EQ(openings[0].network, "Net A");
    EXPECT_EQ(openings[0].pricePerMille, 2.5);
    EXPECT_EQ(openings[0].accuracy, PriceAccuracy::Bid);
}

TEST_F(AdsManagerTest, RewardedClosedEarlyOnlyCloses) {
    // Without an automatic outcome the ad stays open until Finish is called, which lets the test
    // look at the state in between.
    AdMediation::Instance().Scripted().SetAutoOutcome(std::nullopt);
    AdsManager manager;
    Listen(manager);
    Pass(1.0);
    events.clear();
    manager.Show(AdType::Rewarded);
    Pass(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded opening"}));
    EXPECT_TRUE(manager.IsShowing());
    AdMediation::Instance().Scripted().Finish(AdOutcome::ClosedEarly);
    // Finish queues the closing as well: the list still holds only the opening until the next
    // Pass.
    EXPECT_EQ(events.size(), 1u);
    Pass(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded opening", "rewarded closed"}));
    EXPECT_FALSE(manager.IsShowing());
}

TEST_F(AdsManagerTest, RewardedThatCannotShowFailsWithATextAndNothingOpens) {
    AdsManager manager;
    Listen(manager);
    manager.Show(AdType::Rewarded); // nothing loaded yet
    Pass(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"failed: Ad is not ready"}));

    Pass(1.0);
    events.clear();
    // Set after the load has finished, so the failure comes from the show itself and carries the
    // text given here, not the one for an ad that is not ready.
    AdMediation::Instance().FailNextShow(AdType::Rewarded, "Network error");
    manager.Show(AdType::Rewarded);
    Pass(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"failed: Network error"}));
    EXPECT_TRUE(openings.empty());
}

TEST_F(AdsManagerTest, ReloadsAfterAnAdIsShown) {
    AdsManager manager;
    Listen(manager);
    Pass(1.0);
    manager.Show(AdType::Interstitial);
    Pass(0.0);
    EXPECT_FALSE(manager.IsReady(AdType::Interstitial));
    // Cleared after the show, so the list holds only the reload. The rewarded ad was not shown and
    // stays loaded, which is why a single event is expected.
    events.clear();
    Pass(1.0);
    EXPECT_TRUE(manager.IsReady(AdType::Interstitial));
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded"}));
}

TEST_F(AdsManagerTest, ASwitchedOffTypeIsNeitherReadyNorLoaded) {
    AdsManager manager;
    Listen(manager);
    Pass(1.0);
    manager.SetEnabled(AdType::Interstitial, false);
    EXPECT_FALSE(manager.IsReady(AdType::Interstitial));
    events.clear();
    manager.Show(AdType::Interstitial);
    // Five load times pass, enough for a reload to show up if the type were still being loaded.
    Pass(5.0);
    EXPECT_TRUE(events.empty());
    // Listen hooks no failure event for interstitials, so the presenter's own count is what proves
    // that nothing was shown.
    EXPECT_EQ(AdMediation::Instance().Scripted().PresentedCount(), 0);
    EXPECT_TRUE(manager.IsReady(AdType::Rewarded));
}

TEST_F(AdsManagerTest, EventsDueAfterTheManagerIsGoneAreDropped) {
    {
        AdsManager manager;
        Listen(manager);
        Pass(1.0);
        // The events of this show are still queued when the scope ends the manager. The Pass below
        // runs the queue, and only the two load events from before may remain.
        manager.Show(AdType::Rewarded);
    }
    Pass(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded", "rewarded loaded"}));
}

} // namespace
