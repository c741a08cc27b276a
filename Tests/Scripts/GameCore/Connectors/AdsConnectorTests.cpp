/*
 * Checks that the connector passes advertisement requests on to its subscriber, and that a
 * rewarded request brings along the callback through which the outcome returns to the requester.
 */
#include "Scripts/GameCore/Connectors/AdsConnector.h"

#include <gtest/gtest.h>

#include <vector>

using GameCore::Connectors::AdsConnector;

TEST(AdsConnectorTest, EachInterstitialRequestReachesTheController) {
    AdsConnector connector;
    int shown = 0;
    auto handle = connector.ShowInterstitialEvent().Subscribe([&] { ++shown; });
    connector.ShowInterstitial();
    connector.ShowInterstitial();
    EXPECT_EQ(shown, 2);
}

TEST(AdsConnectorTest, TheRewardedRequestCarriesTheRequestersCallbackForTheOutcome) {
    AdsConnector connector;
    AdsConnector::RewardedCallback pending;
    auto handle = connector.ShowRewardedEvent().Subscribe(
        [&](const AdsConnector::RewardedCallback& callback) { pending = callback; });
    std::vector<bool> outcomes;
    connector.ShowRewarded([&](bool watched) { outcomes.push_back(watched); });
    ASSERT_TRUE(pending);
    EXPECT_TRUE(outcomes.empty()); // nothing is answered until the advertisement ends
    // The copy outlives the event that delivered it, and the connector does not limit it to one
    // answer: both outcomes arrive in order.
    pending(true);
    pending(false);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}
