/*
 * Drives the ads controller against a scripted ad mediation, with time simulated by running
 * frames. A test usually arranges fill, outcome or price first, then creates the controller on a
 * scene object, asks for an advertisement and runs frames so that loads, openings and closings can
 * arrive. It then reads what the requester was answered, how many advertisements the presenter
 * showed, or which revenue was recorded. Mediation, main-thread queue and revenue records are
 * process-wide, so they are reset around the tests. The last test reaches the controller through
 * the game's connectors instead of calling it directly.
 */
#include "Scripts/Ads/AdsController.h"

#include "Platform/Ads/AdMediation.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Tasks/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Ads::AdMediation;
using Platform::Ads::AdMetadata;
using Platform::Ads::AdOutcome;
using Platform::Ads::AdType;
using Platform::Ads::PriceAccuracy;
using Platform::Analytics::AdRevenueType;

class AdsControllerTest : public testing::Test {
protected:
    // Clears the process-wide state before the test as well as after it, so that work queued or
    // revenue recorded by another suite in the same process cannot reach this one.
    void SetUp() override {
        Platform::Tasks::MainThread::Instance().Reset();
        AdMediation::Instance().Reset();
        Platform::Analytics::ClearRecordedAdRevenue();
    }
    void TearDown() override {
        Platform::Tasks::MainThread::Instance().Reset();
        AdMediation::Instance().Reset();
        Platform::Analytics::ClearRecordedAdRevenue();
    }

    // Creates the component on the first call only, so a test can change fill, overlap or metadata
    // before the controller wakes. Later calls return the same component, even after the mediation
    // has been reset.
    Ads::AdsController& Controller() {
        if (controller == nullptr) {
            controller = &runtime.ActiveScene().CreateRoot("Ads").AddComponent<Ads::AdsController>();
        }
        return *controller;
    }
    // One second of frames: long enough for a load and for the events it brings.
    void Second() { runtime.RunFrames(4, 0.25f); }

    // Keeps a reference to the vector, which must outlive every frame that could still answer. An
    // empty vector means no answer at all, which the tests tell apart from an answer of false.
    static Ads::AdsController::RewardedCallback Recorder(std::vector<bool>& into) {
        return [&into](bool watched) { into.push_back(watched); };
    }
    static Platform::Ads::ScriptedAdPresenter& Presenter() { return AdMediation::Instance().Scripted(); }

    Platform::Engine::Runtime runtime;
    // Null until Controller() first runs. It does not own the component, which lives on an object
    // in the runtime's scene.
    Ads::AdsController* controller = nullptr;
};

TEST_F(AdsControllerTest, BuildsTheManagerWhenItWakes) {
    EXPECT_NE(Controller().Manager(), nullptr);
}

// Three endings give three different results: true after a full view, false when the show fails,
// and no call at all when the advertisement is closed early. Code that waits for the callback must
// therefore cope with silence.
TEST_F(AdsControllerTest, RewardedOutcomesAnswerTheRequester) {
    struct Case {
        const char* name;
        bool failShow;
        std::optional<AdOutcome> outcome;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {"watched to the end", false, AdOutcome::Completed, {true}},
        {"failed to show", true, AdOutcome::Completed, {false}},
        {"closed early", false, AdOutcome::ClosedEarly, {}},
    };
    for (const auto& c : cases) {
        // Only the mediation starts afresh for each case. The controller is the one built in the
        // first round, so a callback it kept from an earlier case would show up here.
        AdMediation::Instance().Reset();
        Ads::AdsController& ads = Controller();
        Second();
        if (c.failShow) {
            AdMediation::Instance().FailNextShow(AdType::Rewarded, "Network error");
        }
        Presenter().SetAutoOutcome(c.outcome);
        std::vector<bool> answers;
        ads.ShowRewarded(Recorder(answers));
        // Nothing may be answered inside the ShowRewarded call itself; the answer needs frames to
        // run.
        EXPECT_TRUE(answers.empty()) << c.name;
        Second();
        EXPECT_EQ(answers, c.answers) << c.name;
        // The requester is not kept: the next advertisement answers nobody from before.
        Presenter().SetAutoOutcome(AdOutcome::Completed);
        Second();
        // Shows through the manager directly, with no requester given. If the controller had kept
        // the earlier callback, this completed view would add a second entry to the answers.
        if (ads.Manager()->IsReady(AdType::Rewarded)) {
            ads.Manager()->Show(AdType::Rewarded);
        }
        Second();
        EXPECT_EQ(answers, c.answers) << c.name;
    }
}

// The request stays pending through five seconds without fill, which is 20 frames of 0.25 s, with
// neither an answer nor a presentation. Once fill returns, it is served without a second call.
TEST_F(AdsControllerTest, ARequestWithoutAReadyAdWaitsForTheLoad) {
    AdMediation::Instance().SetFill(AdType::Rewarded, false);
    Ads::AdsController& ads = Controller();
    std::vector<bool> answers;
    ads.ShowRewarded(Recorder(answers));
    for (int i = 0; i < 5; ++i) {
        Second();
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Presenter().PresentedCount(), 0);
    AdMediation::Instance().SetFill(AdType::Rewarded, true);
    Second();
    Second();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

// Both requests arrive before any frame has run, so neither can have been shown yet. The later
// callback takes the place of the earlier one, which is dropped without even a false, and a single
// presentation serves the pair.
TEST_F(AdsControllerTest, ANewerRewardedRequestReplacesTheWaitingOne) {
    Ads::AdsController& ads = Controller();
    std::vector<bool> first;
    std::vector<bool> second;
    ads.ShowRewarded(Recorder(first));
    ads.ShowRewarded(Recorder(second));
    Second();
    Second();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<bool>{true}));
    EXPECT_EQ(Presenter().PresentedCount(), 1);
}

TEST_F(AdsControllerTest, OneRewardedAdvertisementIsOnScreenAtATimeEvenWhereTheNetworkWouldOpenASecond) {
    // The next advertisement loads while one shows and could open over it.
    AdMediation::Instance().SetShowsOverlap(true);
    // Without an automatic outcome the advertisement stays on screen until Finish is called, which
    // leaves room for a second request in between.
    Presenter().SetAutoOutcome(std::nullopt);
    Ads::AdsController& ads = Controller();
    Second();
    std::vector<bool> first;
    std::vector<bool> second;
    ads.ShowRewarded(Recorder(first));
    Second();
    ASSERT_EQ(Presenter().ShowingCount(), 1);
    ASSERT_TRUE(ads.Manager()->IsReady(AdType::Rewarded)); // the load meanwhile showed nothing
    // A loaded advertisement is ready at this point, as asserted above, so the refusal that
    // follows comes from the one on screen and not from a lack of fill.
    ads.ShowRewarded(Recorder(second));
    Second();
    EXPECT_EQ(Presenter().ShowingCount(), 1);
    // A request made during a show is refused with false and not queued, while the first requester
    // goes on waiting for its own result.
    EXPECT_EQ(second, (std::vector<bool>{false}));
    EXPECT_TRUE(first.empty());

    Presenter().Finish(AdOutcome::Completed);
    Second();
    EXPECT_EQ(first, (std::vector<bool>{true}));
    // Closing the first advertisement must not answer the refused requester again.
    EXPECT_EQ(second, (std::vector<bool>{false}));
    // Once it closed, the next request shows again.
    std::vector<bool> third;
    ads.ShowRewarded(Recorder(third));
    Second();
    EXPECT_EQ(Presenter().PresentedCount(), 2);
    Presenter().Finish(AdOutcome::Completed);
    Second();
    EXPECT_EQ(third, (std::vector<bool>{true}));
}

// Early interstitial requests do not add up: three calls before the load give one presentation.
// The three seconds of frames leave time for a surplus one to appear if the calls were counted.
TEST_F(AdsControllerTest, SeveralInterstitialRequestsBeforeALoadShowOne) {
    Ads::AdsController& ads = Controller();
    ads.ShowInterstitial();
    ads.ShowInterstitial();
    ads.ShowInterstitial();
    Second();
    Second();
    Second();
    EXPECT_EQ(Presenter().PresentedCount(), 1);
    ads.ShowInterstitial(); // ready again by now: shown at once
    Second();
    EXPECT_EQ(Presenter().PresentedCount(), 2);
}

TEST_F(AdsControllerTest, AfterTheSubscriptionNoInterstitialShowsButRewardedStillDo) {
    Ads::AdsController& ads = Controller();
    // Gives the interstitial time to load before the subscription, so the count of zero below is
    // not merely the result of nothing being ready.
    Second();
    ads.OnSubscription();
    ads.ShowInterstitial();
    Second();
    Second();
    EXPECT_EQ(Presenter().PresentedCount(), 0);
    std::vector<bool> answers;
    ads.ShowRewarded(Recorder(answers));
    Second();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

// A component on an inactive object has not woken, so it has no manager yet. The request must be
// held by the controller itself and served after activation.
TEST_F(AdsControllerTest, RequestsBeforeTheBehaviourWakesWaitForTheManager) {
    auto& object = runtime.ActiveScene().CreateRoot("Ads");
    object.SetActive(false);
    auto& ads = object.AddComponent<Ads::AdsController>();
    std::vector<bool> answers;
    ads.ShowRewarded(Recorder(answers));
    EXPECT_EQ(ads.Manager(), nullptr);
    object.SetActive(true);
    Second();
    Second();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(Presenter().PresentedCount(), 1);
}

// The price is per thousand impressions, so the amount is price / 1000 * 0.9: 2.5 gives 0.00225,
// 10 gives 0.009 and one third gives 0.0003. Bid and floor prices are both reported; an
// undisclosed one yields no report, and its expected type is never compared.
TEST_F(AdsControllerTest, OpeningsReportNineTenthsOfTheImpressionPriceUnlessUndisclosed) {
    struct Case {
        AdType type;
        double pricePerMille;
        PriceAccuracy accuracy;
        const char* amount; // none: not reported
        AdRevenueType reportedType;
    };
    const Case cases[] = {
        {AdType::Rewarded, 2.5, PriceAccuracy::Bid, "0.00225", AdRevenueType::Rewarded},
        {AdType::Interstitial, 10.0, PriceAccuracy::Floor, "0.009", AdRevenueType::Interstitial},
        {AdType::Rewarded, 1.0 / 3.0, PriceAccuracy::Floor, "0.0003", AdRevenueType::Rewarded},
        {AdType::Rewarded, 2.5, PriceAccuracy::Undisclosed, nullptr, AdRevenueType::Other},
    };
    Ads::AdsController& ads = Controller();
    for (const auto& c : cases) {
        Platform::Analytics::ClearRecordedAdRevenue();
        ads.OnAdOpening(AdMetadata{c.type, "Net A", c.pricePerMille, c.accuracy});
        auto reports = Platform::Analytics::RecordedAdRevenue();
        if (c.amount == nullptr) {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        ASSERT_EQ(reports.size(), 1u) << c.amount;
        EXPECT_EQ(reports[0].amount.Text(), c.amount);
        EXPECT_EQ(reports[0].currency, "USD");
        EXPECT_EQ(reports[0].type, c.reportedType);
        EXPECT_EQ(reports[0].network, "Net A");
    }
    // Shows why amounts are compared as decimal text: the same sum in doubles ends in a stray 3 at
    // the nineteenth decimal, which must not reach the report.
    EXPECT_EQ(2.5 / 1000.0 * 0.9, 0.0022500000000000003);
}

// Here the report comes from an advertisement that is really presented, not from a direct call to
// OnAdOpening, so the link from the mediation's opening event is covered too.
TEST_F(AdsControllerTest, ShownAdvertisementsReportTheirRevenue) {
    AdMediation::Instance().SetOpeningMetadata(AdType::Rewarded, "Net B", 2.5, PriceAccuracy::Bid);
    Ads::AdsController& ads = Controller();
    ads.ShowRewarded([](bool) {});
    Second();
    Second();
    auto reports = Platform::Analytics::RecordedAdRevenue();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].network, "Net B");
    EXPECT_EQ(reports[0].amount.Text(), "0.00225");
}

} // namespace

#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"

namespace {

TEST(AdsControllerWiringTest, ServesTheAdsConnectorAndHearsTheSubscriptionSignal) {
    Platform::Tasks::MainThread::Instance().Reset();
    AdMediation::Instance().Reset();
    {
        // The inner scope ends the runtime first and the harness after it, both before the
        // process-wide state is reset below.
        ConnectorTests::ConnectorHarness game;
        Platform::Engine::Runtime runtime;
        auto ads = game.Resolve<GameCore::Connectors::AdsConnector>();
        auto purchases = game.Resolve<GameCore::Connectors::PurchaseConnector>();
        auto& controller = runtime.ActiveScene().CreateRoot("Ads").AddComponent<Ads::AdsController>();
        controller.Setup(purchases, ads);

        std::vector<bool> answers;
        ads->ShowRewarded([&answers](bool watched) { answers.push_back(watched); });
        runtime.RunFrames(8, 0.25f);
        EXPECT_EQ(answers, (std::vector<bool>{true}));

        // A purchase result with no error and a token stands for success. No frame runs before the
        // next check, so the signal has to take effect within this call.
        purchases->Subscription(IAP::PurchaseResult(std::nullopt, "subscription-token"));
        EXPECT_FALSE(controller.Manager()->IsEnabled(AdType::Interstitial));
        ads->ShowInterstitial();
        runtime.RunFrames(8, 0.25f);
        // The one presentation is the rewarded advertisement from before; the interstitial request
        // adds none.
        EXPECT_EQ(AdMediation::Instance().Scripted().PresentedCount(), 1);
    }
    Platform::Tasks::MainThread::Instance().Reset();
    AdMediation::Instance().Reset();
}

} // namespace
