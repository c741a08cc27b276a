#include "Platform/Store/AppStore.h"
#include "Platform/Store/Purchasing.h"
#include "Platform/Tasks/MainThread.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform::Store;
using Platform::Tasks::MainThread;

// Turns callbacks into strings so a whole exchange can be compared at once. The two failure
// overloads write different text, which shows whether the store passed a message.
struct RecordingListener final : IStoreListener {
    void OnInitialized(IStoreController& c) override {
        calls.push_back("initialized");
        controller = &c;
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        calls.push_back("failed " + std::string(ReasonName(reason)));
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
        calls.push_back("failed " + std::string(ReasonName(reason)) + " / " + message);
    }
    PurchaseProcessingResult ProcessPurchase(const Product& purchased) override {
        calls.push_back("purchase " + purchased.definition.id);
        delivered.push_back(purchased);
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        calls.push_back("purchase failed " + product.definition.id + " " + std::string(ReasonName(reason)));
    }

    std::vector<std::string> calls;
    std::vector<Product> delivered;
    IStoreController* controller = nullptr;
    // Pending is the default, so a delivered purchase stays with the store until it is confirmed;
    // tests switch to Complete to have the store let go of it on delivery.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

class AppStoreTest : public testing::Test {
protected:
    void SetUp() override {
        MainThread::Instance().Reset();
        AppStore::Instance().Reset();
    }
    void TearDown() override {
        // The queue is emptied here too, so a callback left by one test cannot run in the next.
        MainThread::Instance().Reset();
        AppStore::Instance().Reset();
    }
    static void Pump() {
        // Several phases are run because a callback may post further work that has to wait for a
        // later phase.
        for (int i = 0; i < 4; ++i) {
            MainThread::Instance().RunPhase();
        }
    }
    // Does not reset the store, so calling it again in one test acts like an app restart in which
    // pending purchases survive.
    void StartStore() {
        InitializePurchasing(listener, ConfigurationBuilder::Instance()
                                           .AddProduct("gems.small", ProductType::Consumable)
                                           .AddProduct("sub", ProductType::Subscription));
        Pump();
    }

    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(AppStoreTest, ServicesStartLaterWithTheEnvironmentOrFail) {
    auto started = InitializeServicesAsync({"production"});
    // The task is still open although nothing blocks it: completion comes with the main thread
    // queue, not inside the call.
    EXPECT_FALSE(started.IsCompleted());
    Pump();
    EXPECT_TRUE(started.IsCompletedSuccessfully());
    EXPECT_EQ(AppStore::Instance().ServicesEnvironment(), "production");

    AppStore::Instance().Reset();
    AppStore::Instance().FailServices("no services");
    auto failed = InitializeServicesAsync({"production"});
    Pump();
    ASSERT_TRUE(failed.IsCompleted());
    // Result throws the stored failure again, and the failed start leaves no environment behind.
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_FALSE(AppStore::Instance().ServicesEnvironment().has_value());
}

TEST_F(AppStoreTest, InitialisesLaterWithTheRegisteredProducts) {
    InitializePurchasing(listener, ConfigurationBuilder::Instance().AddProduct("gems.small", ProductType::Consumable));
    EXPECT_TRUE(listener->calls.empty());
    Pump();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"initialized"}));
    ASSERT_NE(listener->controller, nullptr);
    // The controller handed over on initialisation already lists the products given to the
    // builder.
    ASSERT_EQ(listener->controller->Products().size(), 1u);
    EXPECT_EQ(listener->controller->Products()[0].definition.id, "gems.small");
}

TEST_F(AppStoreTest, InitialisationFailsWithOrWithoutAMessage) {
    AppStore::Instance().FailInitialization(InitializationFailureReason::AppNotKnown);
    StartStore();
    // The same listener stays in use across the reset, so its journal holds both failures: the
    // first without a message, the second with one.
    AppStore::Instance().Reset();
    AppStore::Instance().FailInitialization(InitializationFailureReason::NoProductsAvailable, "empty catalogue");
    StartStore();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"failed AppNotKnown", "failed NoProductsAvailable / empty catalogue"}));
    EXPECT_FALSE(AppStore::Instance().IsInitialized());
}

TEST_F(AppStoreTest, DeliversAGooglePlayReceiptInItsNesting) {
    StartStore();
    listener->controller->InitiatePurchase("sub");
    // The single entry is "initialized"; the purchase has been requested but not yet answered.
    EXPECT_EQ(listener->calls.size(), 1u);
    Pump();
    ASSERT_EQ(listener->delivered.size(), 1u);
    const Product& product = listener->delivered[0];
    EXPECT_EQ(product.definition.type, ProductType::Subscription);
    auto receipt = nlohmann::json::parse(product.receipt);
    // The receipt is JSON inside JSON: Payload is a string that has to be parsed again, and so is
    // its json field. Reading either as an object would throw.
    auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    EXPECT_TRUE(payload.at("signature").is_string());
    auto data = nlohmann::json::parse(payload.at("json").get<std::string>());
    EXPECT_EQ(data.at("productId"), "sub");
    EXPECT_EQ(data.at("autoRenewing"), true);
    ASSERT_EQ(AppStore::Instance().IssuedTokens().size(), 1u);
    EXPECT_EQ(data.at("purchaseToken"), AppStore::Instance().IssuedTokens()[0]);
    EXPECT_EQ(AppStore::Instance().PendingCount(), 1);
}

TEST_F(AppStoreTest, FollowsTheScriptedPurchasesInOrder) {
    StartStore();
    // Scripted outcomes are used up one per purchase in the order queued: the first buy is
    // cancelled, the second gets the given receipt, and the third finds the script empty and gets
    // a generated one. The unknown product then fails by itself.
    AppStore::Instance().QueueFailure(PurchaseFailureReason::UserCancelled);
    AppStore::Instance().QueueReceipt("not json");
    listener->controller->InitiatePurchase("gems.small");
    listener->controller->InitiatePurchase("gems.small");
    listener->controller->InitiatePurchase("gems.small");
    listener->controller->InitiatePurchase("unknown");
    Pump();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"initialized", "purchase failed gems.small UserCancelled",
                                                         "purchase gems.small", "purchase gems.small",
                                                         "purchase failed unknown ProductUnavailable"}));
    EXPECT_EQ(listener->delivered[0].receipt, "not json");
    EXPECT_NE(listener->delivered[1].receipt, "not json");
}

TEST_F(AppStoreTest, APendingPurchaseIsDeliveredAgainAtEachInitialisationUntilConfirmed) {
    StartStore();
    listener->controller->InitiatePurchase("gems.small");
    listener->controller->InitiatePurchase("sub");
    Pump();
    ASSERT_EQ(listener->delivered.size(), 2u);
    EXPECT_EQ(AppStore::Instance().PendingCount(), 2);

    // Both unconfirmed purchases come again in their first order with unchanged receipts, taking
    // the delivered count from 2 to 4.
    StartStore();
    ASSERT_EQ(listener->delivered.size(), 4u);
    EXPECT_EQ(listener->delivered[2].receipt, listener->delivered[0].receipt);
    EXPECT_EQ(listener->delivered[3].receipt, listener->delivered[1].receipt);

    listener->controller->ConfirmPendingPurchase(listener->delivered[0]);
    listener->controller->ConfirmPendingPurchase(listener->delivered[0]); // no longer pending
    EXPECT_EQ(AppStore::Instance().PendingCount(), 1);
    EXPECT_EQ(AppStore::Instance().CompletedCount(), 1);
    // A purchase answered Complete is not kept either.
    listener->answer = PurchaseProcessingResult::Complete;
    // Only "sub" is still pending, so this start delivers one more, the fifth. Complete then
    // clears it, and the following start delivers nothing.
    StartStore();
    ASSERT_EQ(listener->delivered.size(), 5u);
    EXPECT_EQ(listener->delivered[4].definition.id, "sub");
    EXPECT_EQ(AppStore::Instance().PendingCount(), 0);
    StartStore();
    EXPECT_EQ(listener->delivered.size(), 5u);
}

TEST_F(AppStoreTest, KeepsOnlyTheLatestPendingPurchasesAndIssuedTokens) {
    StartStore();
    const std::size_t made = AppStore::KeptPending + 6;
    for (std::size_t i = 0; i < made; ++i) {
        listener->controller->InitiatePurchase("gems.small");
    }
    Pump();
    ASSERT_EQ(listener->delivered.size(), made);
    EXPECT_EQ(AppStore::Instance().PendingCount(), static_cast<int>(AppStore::KeptPending));
    const auto& tokens = AppStore::Instance().IssuedTokens();
    ASSERT_EQ(tokens.size(), AppStore::KeptTokens);
    EXPECT_NE(listener->delivered.back().receipt.find(tokens.back()), std::string::npos);
    EXPECT_NE(listener->delivered[made - AppStore::KeptTokens].receipt.find(tokens.front()), std::string::npos);

    // The next start delivers the pending ones kept, the latest, in order.
    StartStore();
    ASSERT_EQ(listener->delivered.size(), made + AppStore::KeptPending);
    EXPECT_EQ(listener->delivered[made].receipt, listener->delivered[made - AppStore::KeptPending].receipt);
    EXPECT_EQ(listener->delivered.back().receipt, listener->delivered[made - 1].receipt);
}

TEST_F(AppStoreTest, APurchaseBeforeInitialisationDoesNothing) {
    AppStore::Instance().InitiatePurchase("gems.small");
    Pump();
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(AppStoreTest, AListenerGoneBeforeTheAnswerHearsNothing) {
    StartStore();
    listener->controller->InitiatePurchase("gems.small");
    auto* controller = listener->controller;
    // Drops the fixture's reference while the answer is outstanding. With a living listener the
    // default Pending answer would leave a count of 1, so 0 shows that nothing was delivered.
    listener.reset();
    Pump();
    EXPECT_EQ(AppStore::Instance().PendingCount(), 0);
    (void)controller;
}

} // namespace
