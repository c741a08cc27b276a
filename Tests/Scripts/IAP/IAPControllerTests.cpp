/*
 * Drives a purchase from PurchaseConnector through IAPController to the store and back, up to the
 * request the backend receives and the confirmation the store gets. The store and the main thread
 * are process-wide singletons, so the fixture resets both around each test. Store steps advance
 * only while Pump runs the main thread's phases; an exchange with the backend needs
 * WaitForRequests and then another Pump to handle its answer. A delivered purchase stays pending
 * until the backend has settled it, which PendingCount and CompletedCount make visible.
 */
#include "Scripts/IAP/IAPController.h"

#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/Store/AppStore.h"
#include "Platform/Tasks/MainThread.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ConnectorTests::ConnectorHarness;
using GameCore::Connectors::PurchaseConnector;
using Platform::Store::AppStore;
using Platform::Store::ProductType;

// Replaces the whole product list of the rules, so a game start registers exactly these two packs,
// followed by the subscription.
std::shared_ptr<Orvel::Core::State::Config::GameConfig> TwoPacks() {
    auto summary = Tests::Support::RulesSummary();
    summary.IAPs = Orvel::Core::Network::Helpers::IAPsData{{"pack_s", 100, 0.99}, {"pack_m", 550, 4.99}};
    return Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary);
}

class IAPControllerTest : public testing::Test {
protected:
    // Singletons first: products, pending purchases or queued work left by an earlier test would
    // otherwise reach the listener that is set up here.
    void SetUp() override {
        Platform::Tasks::MainThread::Instance().Reset();
        AppStore::Instance().Reset();
        listener = std::make_shared<IAP::StoreListener>();
        purchases = game.Resolve<PurchaseConnector>();
        // The scene owns the component. The raw pointer is valid only as long as runtime lives, so
        // it must not be deleted here.
        controller = &runtime.ActiveScene().CreateRoot("IAP").AddComponent<IAP::IAPController>();
        controller->Setup(listener, purchases);
        // Both kinds of purchase go into the same list, so tests can check the order of deliveries
        // across packs and subscriptions.
        listener->OnPurchase().Subscribe([this](const IAP::PurchaseResult& r) { delivered.push_back(r); });
        listener->OnSubscription().Subscribe([this](const IAP::PurchaseResult& r) { delivered.push_back(r); });
        subscribed = purchases->SubscriptionEvent().Subscribe([this] { ++subscriptionSignals; });
    }
    void TearDown() override {
        Platform::Tasks::MainThread::Instance().Reset();
        AppStore::Instance().Reset();
    }
    // Work done in one phase may queue more for the next, so several phases run in a row. If the
    // store's start or a delivery gains further deferred steps, this count may have to grow.
    static void Pump() {
        for (int i = 0; i < 6; ++i) {
            Platform::Tasks::MainThread::Instance().RunPhase();
        }
    }

    // Members are destroyed in reverse order, so the runtime and its controller go before the game
    // they work with.
    ConnectorHarness game{TwoPacks()};
    Platform::Engine::Runtime runtime;
    std::shared_ptr<IAP::StoreListener> listener;
    std::shared_ptr<PurchaseConnector> purchases;
    IAP::IAPController* controller = nullptr;
    std::vector<IAP::PurchaseResult> delivered;
    Common::Utils::DisposablePtr subscribed;
    int subscriptionSignals = 0;
};

TEST_F(IAPControllerTest, TheGameStartRegistersTheProductsInProduction) {
    Platform::LogCapture capture;
    game.InitGame();
    // Starting the game only requests the store's start. The store is ready after the main thread
    // has run, which the test about early purchases builds on.
    EXPECT_FALSE(AppStore::Instance().IsInitialized());
    Pump();
    EXPECT_EQ(AppStore::Instance().ServicesEnvironment(), "production");
    ASSERT_TRUE(AppStore::Instance().IsInitialized());
    const auto& products = AppStore::Instance().Products();
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0].definition.id, "pack_s");
    EXPECT_EQ(products[0].definition.type, ProductType::Consumable);
    EXPECT_EQ(products[1].definition.id, "pack_m");
    EXPECT_EQ(products[2].definition.id, PurchaseConnector::SUBSCRIPTION);
    EXPECT_EQ(products[2].definition.type, ProductType::Subscription);
    EXPECT_EQ(listener->StoreController(), &AppStore::Instance());
    EXPECT_TRUE(capture.Contains("OnInitialized"));
}

TEST_F(IAPControllerTest, NonConsumablesAreRegisteredAsSuch) {
    // The last argument decides the type: false gives a non-consumable, while the packs elsewhere
    // pass true. The second list, empty here, is the one for subscriptions.
    controller->AddProducts(GameCore::Data::ProductsData({GameCore::Data::ProductData("keep", 0, 1.0, false)}, {}));
    Pump();
    ASSERT_EQ(AppStore::Instance().Products().size(), 1u);
    EXPECT_EQ(AppStore::Instance().Products()[0].definition.type, ProductType::NonConsumable);
}

// Tries both early moments: before any product was registered, and after the start was requested
// but not finished. Neither call is remembered, so nothing is delivered once the store becomes
// ready.
TEST_F(IAPControllerTest, APurchaseBeforeTheStoreIsReadyDoesNothing) {
    purchases->InitPurchase("pack_s");
    game.InitGame();
    purchases->InitPurchase("pack_s"); // the store answers only later
    Pump();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(AppStore::Instance().PendingCount(), 0);
}

TEST_F(IAPControllerTest, AGemPackPurchaseReachesTheBackendWithItsToken) {
    game.InitGame();
    Pump();
    purchases->InitPurchase("pack_s");
    Pump();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_EQ(AppStore::Instance().IssuedTokens().size(), 1u);
    EXPECT_EQ(delivered[0], IAP::PurchaseResult("pack_s", AppStore::Instance().IssuedTokens()[0]));
    // The store has handed the purchase over but not closed it. Delivery alone must not complete
    // it, or a purchase the backend never heard of would be lost.
    EXPECT_EQ(AppStore::Instance().PendingCount(), 1);
    EXPECT_EQ(AppStore::Instance().CompletedCount(), 0);
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"purchase/purchase"}));
}

TEST_F(IAPControllerTest, APurchaseIsConfirmedOnceTheBackendSettledItAndNoTokenIsSentTwice) {
    game.Game->Set("purchase", R"({"Success": true, "Money": 0, "Gems": 100, "Location": 1, "BoxUnlockTime": 0})");
    game.InitGame();
    Pump();
    purchases->InitPurchase("pack_s");
    Pump();
    game.WaitForRequests(1);
    // The request has arrived by now, but its answer is handled on the main thread, so the
    // confirmation needs these phases.
    Pump();
    EXPECT_EQ(AppStore::Instance().PendingCount(), 0);
    EXPECT_EQ(AppStore::Instance().CompletedCount(), 1);

    // The store delivers the settled token again: confirmed again, without a request.
    const std::string settled = AppStore::Instance().IssuedTokens().at(0);
    // Makes the store's next purchase return the token that is already settled. Both counts then
    // show a second confirmation, while the endpoint list at the end still has a single
    // purchase/purchase.
    AppStore::Instance().QueueReceipt(AppStore::GooglePlayReceipt("pack_s", settled, "GPA.0000-0001", false));
    purchases->InitPurchase("pack_s");
    Pump();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(AppStore::Instance().PendingCount(), 0);
    EXPECT_EQ(AppStore::Instance().CompletedCount(), 2);

    // The subscription's answer is lost: it stays pending, comes again at the store's next
    // start, and is not sent again in this run.
    purchases->InitSubscription();
    Pump();
    game.WaitForRequests(2);
    Pump();
    EXPECT_EQ(AppStore::Instance().PendingCount(), 1);
    // Registering products again stands for the store's next start, which delivers whatever is
    // still pending.
    controller->AddProducts(GameCore::Data::ProductsData({}, {GameCore::Data::ProductData(PurchaseConnector::SUBSCRIPTION, 0, 0, false)}));
    Pump();
    // Two deliveries of the pack and two of the subscription. The last two carry the same token,
    // and the endpoint list shows that it was sent only once.
    ASSERT_EQ(delivered.size(), 4u);
    EXPECT_EQ(delivered[3].Token(), delivered[2].Token());
    EXPECT_EQ(AppStore::Instance().PendingCount(), 1);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"purchase/purchase", "purchase/subscription"}));
}

// Only an explicit success settles a purchase. A refusal, an answer without the Success member,
// null and an empty body all leave it pending, so the store can deliver it again.
TEST_F(IAPControllerTest, APurchaseTheBackendDidNotAcceptStaysPendingAndComesAgainAtTheStoresNextStart) {
    struct Case {
        const char* name;
        const char* body;
    };
    const Case cases[] = {
        {"refused", R"({"Success": false, "Money": 0, "Gems": 0, "Location": 1, "BoxUnlockTime": 0})"},
        {"no Success member", R"({"Money": 0, "Gems": 100, "Location": 1, "BoxUnlockTime": 0})"},
        {"null", "null"},
        {"empty", ""},
    };
    // The game harness lives through all cases and its requests add up, so the wait is for the
    // running total: 1, 2, 3 and then 4.
    int requests = 0;
    for (const auto& c : cases) {
        AppStore::Instance().Reset();
        delivered.clear();
        game.Game->Set("purchase", c.body);
        // The reset above also removed the products, so the store has to be started again before
        // it can sell anything.
        controller->AddProducts(GameCore::Data::ProductsData({GameCore::Data::ProductData("pack_s", 100, 0.99, true)}, {}));
        Pump();
        Platform::LogCapture capture;
        purchases->InitPurchase("pack_s");
        Pump();
        game.WaitForRequests(++requests);
        Pump();
        EXPECT_EQ(AppStore::Instance().PendingCount(), 1) << c.name;
        EXPECT_EQ(AppStore::Instance().CompletedCount(), 0) << c.name;
        EXPECT_TRUE(capture.Contains("did not accept a store purchase")) << c.name;
        // Still the store's to deliver: its next start brings the same purchase again.
        controller->AddProducts(GameCore::Data::ProductsData({GameCore::Data::ProductData("pack_s", 100, 0.99, true)}, {}));
        Pump();
        // One purchase, delivered twice: the same token shows that the second is a repeat and not
        // a new sale.
        ASSERT_EQ(delivered.size(), 2u) << c.name;
        EXPECT_EQ(delivered[1].Token(), delivered[0].Token()) << c.name;
        EXPECT_EQ(AppStore::Instance().CompletedCount(), 0) << c.name;
    }
}

TEST_F(IAPControllerTest, ASubscriptionPurchaseArrivesWithoutAProductIdAndSignalsAtOnce) {
    game.InitGame();
    Pump();
    purchases->InitSubscription();
    Pump();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_FALSE(delivered[0].Product().has_value());
    EXPECT_EQ(delivered[0].Token(), AppStore::Instance().IssuedTokens().at(0));
    // Checked before waiting for the request, because the signal comes with the store's delivery
    // and not with the backend's answer.
    EXPECT_EQ(subscriptionSignals, 1);
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"purchase/subscription"}));
}

// The start can fail at two stages: in the services, or in the store itself. Both must be logged
// and leave the store uninitialised, and a later purchase must end without a delivery.
TEST_F(IAPControllerTest, FailedStartsLeavePurchasesDoingNothing) {
    struct Case {
        const char* name;
        bool servicesFail;
        const char* logged;
    };
    const Case cases[] = {
        {"services", true, "Purchasing services failed to start: no services"},
        {"store", false, "OnInitializeFailed: PurchasingUnavailable"},
    };
    for (const auto& c : cases) {
        // The failure is set after the reset, which clears the case before, and ahead of
        // AddProducts, which triggers the start that is to fail.
        AppStore::Instance().Reset();
        if (c.servicesFail) {
            AppStore::Instance().FailServices("no services");
        } else {
            AppStore::Instance().FailInitialization(Platform::Store::InitializationFailureReason::PurchasingUnavailable);
        }
        Platform::LogCapture capture;
        controller->AddProducts(GameCore::Data::ProductsData({GameCore::Data::ProductData("pack_s", 100, 0.99, true)}, {}));
        Pump();
        EXPECT_TRUE(capture.Contains(c.logged)) << c.name;
        EXPECT_FALSE(AppStore::Instance().IsInitialized()) << c.name;
        purchases->InitPurchase("pack_s");
        Pump();
        EXPECT_TRUE(delivered.empty()) << c.name;
    }
}

TEST_F(IAPControllerTest, AFailedPurchaseIsOnlyLogged) {
    game.InitGame();
    Pump();
    // Waits in the store for the next purchase, so it must be queued before InitPurchase.
    AppStore::Instance().QueueFailure(Platform::Store::PurchaseFailureReason::UserCancelled);
    Platform::LogCapture capture;
    purchases->InitPurchase("pack_s");
    Pump();
    EXPECT_TRUE(capture.Contains("OnPurchaseFailed: UserCancelled"));
    EXPECT_TRUE(delivered.empty());
    // No delivery means that there is no token to send, so the backend must not hear of a
    // cancelled purchase.
    EXPECT_TRUE(game.Endpoints().empty());
}

} // namespace
