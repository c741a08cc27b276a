/*
 * Drives the purchase connector inside a harness game and checks both directions of its traffic:
 * the events it raises for listeners and the requests it sends to the backend. The fixture
 * subscribes its recorders before a test acts, so whatever start-up raises through InitGame is
 * captured. Tests then compare the recorded lists, or the requests the backend has kept, with
 * expected values. The packs configured here reappear as expected products, so the two must change
 * together.
 */
#include "ConnectorHarness.h"

#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ConnectorTests;
using namespace GameCore::Connectors;
using namespace GameCore::Data;

namespace {

// The rules configuration with three gem packs.
std::shared_ptr<Orvel::Core::State::Config::GameConfig> ThreePacks() {
    auto summary = Tests::Support::RulesSummary();
    // The three values are id, gem amount and price; pack_m with 550 and 4.99 comes back as
    // ProductData("pack_m", 550, 4.99, true).
    summary.IAPs = Orvel::Core::Network::Helpers::IAPsData{{"pack_s", 100, 0.99}, {"pack_m", 550, 4.99}, {"pack_l", 1200, 9.99}};
    return Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary);
}

class PurchaseConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        purchases = game.Resolve<PurchaseConnector>();
        handles.push_back(purchases->AddProductEvent().Subscribe([this](const ProductsData& data) { products.push_back(data); }));
        handles.push_back(purchases->InitPurchaseEvent().Subscribe([this](const std::string& id) { started.push_back(id); }));
        handles.push_back(purchases->SubscriptionEvent().Subscribe([this] { ++subscribed; }));
    }

    void ActiveTill(std::int64_t ticks) {
        game.Resolve<Orvel::Core::State::Repository::PlayerSubscriptionRepository>()
            ->Get(ConnectorHarness::Token)
            ->SetActiveTill(ticks);
    }

    ConnectorHarness game{ThreePacks()};
    std::shared_ptr<PurchaseConnector> purchases;
    std::vector<Common::Utils::DisposablePtr> handles;
    std::vector<ProductsData> products;
    std::vector<std::string> started;
    int subscribed = 0;
};

} // namespace

TEST_F(PurchaseConnectorTest, StartUpListsTheGemPacksAsConsumablesAndTheSubscriptionApart) {
    game.InitGame();
    const ProductsData expected({ProductData("pack_s", 100, 0.99, true), ProductData("pack_m", 550, 4.99, true),
                                 ProductData("pack_l", 1200, 9.99, true)},
                                {ProductData("com.quillmoor.vantrel.subscription", 0, 0, false)});
    // A vector of one element also pins the number of events: consumables and subscription arrive
    // together in a single ProductsData.
    EXPECT_EQ(products, std::vector<ProductsData>{expected});
    EXPECT_EQ(subscribed, 0);
}

TEST_F(PurchaseConnectorTest, AtStartASubscriptionIsActiveOnlyWhenItEndsAfterNow) {
    struct Case {
        std::int64_t offset;
        int expected;
    };
    // The counter runs on across the three start-ups, so a case is judged by its growth. Offset 0
    // is the boundary: a subscription ending exactly now is already over, while one tick later it
    // counts as active.
    int before = 0;
    for (const Case& test : {Case{0, 0}, Case{-1, 0}, Case{1, 1}}) {
        ActiveTill(*game.Now + test.offset);
        game.InitGame();
        EXPECT_EQ(subscribed - before, test.expected) << test.offset;
        before = subscribed;
    }
}

TEST_F(PurchaseConnectorTest, StartingAPurchaseAsksTheStoreForTheProduct) {
    // No InitGame is needed first. Both calls come out of the same event, and the subscription
    // supplies its own constant id.
    purchases->InitPurchase("pack_m");
    purchases->InitSubscription();
    EXPECT_EQ(started, (std::vector<std::string>{"pack_m", PurchaseConnector::SUBSCRIPTION}));
}

TEST_F(PurchaseConnectorTest, CompletedPurchasesGoToTheBackendTheSubscriptionWithItsFixedIdAndActiveAtOnce) {
    purchases->Purchase(IAP::PurchaseResult("pack_l", "store-token-1"));
    EXPECT_EQ(subscribed, 0);
    // Waiting here fixes the arrival order, so that the requests can be checked by index below.
    game.WaitForRequests(1);
    // The store result carries no product id, yet the form must still name the subscription, so
    // the id has to come from the connector.
    purchases->Subscription(IAP::PurchaseResult(std::nullopt, "store-token-2"));
    EXPECT_EQ(subscribed, 1); // before the backend confirms anything
    game.WaitForRequests(2);
    const auto requests = game.Backend->Requests();
    EXPECT_EQ(requests[0].Endpoint, "purchase/purchase");
    EXPECT_EQ(requests[0].Form, (Tools::TestBackend::FormFields{{"id", "pack_l"}, {"purchaseToken", "store-token-1"}}));
    EXPECT_EQ(requests[1].Endpoint, "purchase/subscription");
    EXPECT_EQ(requests[1].Form, (Tools::TestBackend::FormFields{{"subscriptionId", PurchaseConnector::SUBSCRIPTION},
                                                                {"purchaseToken", "store-token-2"}}));
}
