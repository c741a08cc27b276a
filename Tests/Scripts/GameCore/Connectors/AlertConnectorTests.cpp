/*
 * Checks that alert and no-internet requests reach subscribers during the call itself, with their
 * texts and actions intact, and that a request made while nobody listens is lost. The subscribers
 * stand in for the popups and press the button by calling the action.
 */
#include "Scripts/GameCore/Connectors/AlertConnector.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace GameCore::Connectors;
using namespace GameCore::Data;

TEST(AlertConnectorTest, RaisesTheAlertAtOnceWithItsTextsAndAction) {
    AlertConnector connector;
    std::vector<std::string> seen;
    int pressed = 0;
    auto handle = connector.AlertPopupEvent().Subscribe([&](const AlertData& data) {
        seen.push_back(data.Text() + "|" + data.ButtonLabel());
        // ASSERT_TRUE returns from this lambda only; that is enough to keep an empty action from
        // being called.
        ASSERT_TRUE(data.ButtonAction());
        data.ButtonAction()();
    });
    connector.ShowAlert("Server down", "Exit", [&] { ++pressed; });
    EXPECT_EQ(seen, std::vector<std::string>{"Server down|Exit"});
    EXPECT_EQ(pressed, 1);
}

TEST(AlertConnectorTest, AnAlertWithoutActionCarriesNone) {
    AlertConnector connector;
    // Starts empty, so the check also fails if the subscriber is never called, not just if an
    // action was present.
    std::optional<bool> hadAction;
    auto handle = connector.AlertPopupEvent().Subscribe(
        [&](const AlertData& data) { hadAction = static_cast<bool>(data.ButtonAction()); });
    connector.ShowAlert("text", "label", nullptr);
    EXPECT_EQ(hadAction, false);
}

TEST(AlertConnectorTest, NoInternetCarriesTheReconnectAction) {
    AlertConnector connector;
    int reconnects = 0;
    auto handle = connector.NoInternetPopupEvent().Subscribe([&](const NoInternetData& data) { data.ReconnectAction()(); });
    connector.ShowNoInternet([&] { ++reconnects; });
    EXPECT_EQ(reconnects, 1);
}

TEST(AlertConnectorTest, ARequestWithNobodySubscribedIsNotKeptForLater) {
    AlertConnector connector;
    connector.ShowAlert("early", "ok", nullptr);
    connector.ShowNoInternet(nullptr);
    int alerts = 0;
    int offline = 0;
    auto a = connector.AlertPopupEvent().Subscribe([&](const AlertData&) { ++alerts; });
    auto b = connector.NoInternetPopupEvent().Subscribe([&](const NoInternetData&) { ++offline; });
    EXPECT_EQ(alerts, 0);
    EXPECT_EQ(offline, 0);
    // Disposing ends the subscription, so the next alert leaves the count at zero.
    a->Dispose();
    connector.ShowAlert("after dispose", "ok", nullptr);
    EXPECT_EQ(alerts, 0);
}
