/*
 * Feeds a store listener hand-built products and observes it from three sides: the result it
 * returns, the events it raises and what the log shows. The fixture subscribes to both events and
 * keeps each result in a vector, so order and repeats can be checked. The log's mask belongs to
 * the process and not to a listener, so tokens registered in one test are still there in the next
 * unless they are unregistered or pushed out by later confirmations.
 */
#include "Scripts/IAP/StoreListener.h"

#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/Store/AppStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::Store;

// The receipt is taken by value and moved on, so a caller can pass the same named string twice and
// deliver an identical receipt again.
Product Purchased(const std::string& id, ProductType type, std::string receipt) {
    return Product{ProductDefinition{id, type}, std::move(receipt)};
}

class StoreListenerTest : public testing::Test {
protected:
    // Runs for each test on a new fixture, so both vectors start empty and hold just that test's
    // deliveries.
    void SetUp() override {
        listener.OnPurchase().Subscribe([this](const IAP::PurchaseResult& r) { purchases.push_back(r); });
        listener.OnSubscription().Subscribe([this](const IAP::PurchaseResult& r) { subscriptions.push_back(r); });
    }

    IAP::StoreListener listener;
    std::vector<IAP::PurchaseResult> purchases;
    std::vector<IAP::PurchaseResult> subscriptions;
};

TEST_F(StoreListenerTest, GemPacksAndTheSubscriptionReachTheirEventsAndStayPending) {
    const std::string token = "gem-token-0001";
    auto receipt = AppStore::GooglePlayReceipt("gems.100", token, "GPA.1", false);
    EXPECT_EQ(listener.ProcessPurchase(Purchased("gems.100", ProductType::Consumable, receipt)),
              PurchaseProcessingResult::Pending);
    // The receipt is the same and just the type changes: a non-consumable goes out through the
    // purchase event exactly as a consumable does.
    EXPECT_EQ(listener.ProcessPurchase(Purchased("gems.100", ProductType::NonConsumable, receipt)),
              PurchaseProcessingResult::Pending);
    auto subscriptionReceipt = AppStore::GooglePlayReceipt("sub", "sub-token-0001", "GPA.2", true);
    EXPECT_EQ(listener.ProcessPurchase(Purchased("sub", ProductType::Subscription, subscriptionReceipt)),
              PurchaseProcessingResult::Pending);

    EXPECT_EQ(purchases, (std::vector<IAP::PurchaseResult>{{"gems.100", token}, {"gems.100", token}}));
    // A subscription's result carries no product id, even though the product delivered was "sub";
    // only the token identifies it.
    EXPECT_EQ(subscriptions, (std::vector<IAP::PurchaseResult>{{std::nullopt, "sub-token-0001"}}));
}

TEST_F(StoreListenerTest, EveryDeliveryIsPassedOnAgain) {
    // Nothing is filtered by token. A purchase left pending can be delivered again, and
    // subscribers have to cope with the same token twice.
    auto receipt = AppStore::GooglePlayReceipt("gems.100", "same-token-01", "GPA.1", false);
    listener.ProcessPurchase(Purchased("gems.100", ProductType::Consumable, receipt));
    listener.ProcessPurchase(Purchased("gems.100", ProductType::Consumable, receipt));
    EXPECT_EQ(purchases.size(), 2u);
}

TEST_F(StoreListenerTest, AnUnreadableReceiptIsLoggedWithoutItsContentsAndRaisesNothing) {
    Platform::LogCapture capture;
    // The payload nests JSON inside JSON. The innermost object has a product id but no token, so
    // parsing gets all the way down and fails only there, with the signature already in hand.
    std::string partial = R"({"Payload":"{\"json\":\"{\\\"productId\\\":\\\"gems.100\\\"}\",\"signature\":\"secret-signature\"}"})";
    EXPECT_EQ(listener.ProcessPurchase(Purchased("gems.100", ProductType::Consumable, partial)),
              PurchaseProcessingResult::Pending);
    // Not JSON at all, and of the other product type: the answer is still Pending and neither
    // event is raised.
    EXPECT_EQ(listener.ProcessPurchase(Purchased("gems.100", ProductType::Subscription, "garbage")),
              PurchaseProcessingResult::Pending);
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(subscriptions.empty());
    EXPECT_TRUE(capture.Contains("ProcessPurchase: unreadable receipt of gems.100: \"purchaseToken\" is missing"));
    // The log line may name the product and the field that was missing, but must not quote the
    // receipt.
    EXPECT_FALSE(capture.Contains("secret-signature"));
    EXPECT_FALSE(capture.Contains("garbage"));
}

TEST_F(StoreListenerTest, ReadTokensAreMaskedInTheLog) {
    Platform::LogCapture capture;
    const std::string token = "masked-token-9876";
    listener.ProcessPurchase(Purchased("gems.100", ProductType::Consumable,
                                       AppStore::GooglePlayReceipt("gems.100", token, "GPA.1", false)));
    // The test writes this line itself, so the check covers the log's mask, which ProcessPurchase
    // filled, and not merely the listener's own wording.
    Platform::Log::Debug("sending " + token);
    EXPECT_FALSE(capture.Contains(token));
    Platform::Log::UnregisterSecret(token);
}

TEST_F(StoreListenerTest, AConfirmedTokenStaysMaskedUntilEnoughLaterOnesAreConfirmed) {
    auto deliver = [this](const std::string& token) {
        listener.ProcessPurchase(Purchased("gems.100", ProductType::Consumable,
                                           AppStore::GooglePlayReceipt("gems.100", token, "GPA.1", false)));
    };
    // Named apart from the tokens of other tests: the log's secrets are the process's, and one containing
    // another is masked in part.
    auto token = [](std::size_t i) { return "kept-qz-" + std::to_string(1000 + i); };
    deliver(token(0));
    listener.ConfirmPurchase(token(0));
    // One more delivery of a token still pending when its turn to be forgotten comes.
    deliver(token(1));
    listener.ConfirmPurchase(token(1));
    deliver(token(1));
    // Token 0 is forgotten at the confirmation that makes KeptMasked later ones. If KeptMasked
    // were 3, confirming tokens 1 and 2 would leave it masked and confirming token 3 would release
    // it, which is why the mask is checked before each confirmation.
    for (std::size_t i = 2; i <= IAP::StoreListener::KeptMasked; ++i) {
        deliver(token(i));
        EXPECT_EQ(Platform::Log::Mask(token(0)), "***") << i;
        listener.ConfirmPurchase(token(i));
    }
    EXPECT_EQ(Platform::Log::Mask(token(0)), token(0)) << "forgotten once enough later ones were confirmed";
    // This confirmation brings token 1's turn. Its second delivery made it pending again, so it
    // stays masked, while token 2 is one confirmation short of its turn.
    deliver(token(IAP::StoreListener::KeptMasked + 1));
    listener.ConfirmPurchase(token(IAP::StoreListener::KeptMasked + 1));
    EXPECT_EQ(Platform::Log::Mask(token(1)), "***") << "delivered again, so the game's again";
    EXPECT_EQ(Platform::Log::Mask(token(2)), "***");
    for (std::size_t i = 0; i <= IAP::StoreListener::KeptMasked + 1; ++i) {
        Platform::Log::UnregisterSecret(token(i));
    }
}

// Each game scene has its own listener: the tokens of a game started again are forgotten as the
// next games confirm theirs, or every purchase of a long run would stay in the log's mask.
TEST(StoreListenerGamesTest, TheTokensOfAGameThatEndedAreForgottenOnceEnoughLaterOnesAreConfirmed) {
    auto deliver = [](IAP::StoreListener& listener, const std::string& token) {
        listener.ProcessPurchase(Purchased("gems.100", ProductType::Consumable,
                                           AppStore::GooglePlayReceipt("gems.100", token, "GPA.1", false)));
    };
    const std::string confirmed = "ended-game-confirmed-1";
    const std::string refused = "ended-game-refused-2";
    const std::string redelivered = "ended-game-pending-3";
    {
        // The inner scope destroys the first listener with one token confirmed and two still
        // pending. What it registered has to outlive it for the checks below to hold.
        IAP::StoreListener game;
        deliver(game, confirmed);
        game.ConfirmPurchase(confirmed);
        deliver(game, refused);
        deliver(game, redelivered);
    }
    IAP::StoreListener next;
    deliver(next, redelivered); // the store's next start delivers what is still pending
    EXPECT_EQ(Platform::Log::Mask(confirmed), "***");
    EXPECT_EQ(Platform::Log::Mask(refused), "***");
    // Counting from 1000 keeps the numbers four digits long, so no token is part of another, as
    // "token-1" would be of "token-10".
    auto token = [](std::size_t i) { return "next-game-token-" + std::to_string(1000 + i); };
    for (std::size_t i = 0; i < IAP::StoreListener::KeptMasked; ++i) {
        deliver(next, token(i));
        next.ConfirmPurchase(token(i));
    }
    // The next game's confirmations push out both the confirmed token and the one never confirmed,
    // since the listener that held them is gone.
    EXPECT_EQ(Platform::Log::Mask(confirmed), confirmed);
    EXPECT_EQ(Platform::Log::Mask(refused), refused);
    EXPECT_EQ(Platform::Log::Mask(redelivered), "***") << "pending in the game that runs";
    EXPECT_EQ(Platform::Log::Mask(token(0)), "***");
    for (std::size_t i = 0; i < IAP::StoreListener::KeptMasked; ++i) {
        Platform::Log::UnregisterSecret(token(i));
    }
    // The confirmed and refused tokens need no clean-up, having left the mask already.
    Platform::Log::UnregisterSecret(redelivered);
}

TEST_F(StoreListenerTest, KeepsTheControllerAndWritesTheStoreLogLines) {
    Platform::LogCapture capture;
    EXPECT_EQ(listener.StoreController(), nullptr);
    listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    listener.OnInitializeFailed(InitializationFailureReason::AppNotKnown, "no such app");
    listener.OnPurchaseFailed(Purchased("gems.100", ProductType::Consumable, ""), PurchaseFailureReason::UserCancelled);
    // Failures leave the controller null; only OnInitialized sets it.
    EXPECT_EQ(listener.StoreController(), nullptr);
    listener.OnInitialized(AppStore::Instance());
    EXPECT_EQ(listener.StoreController(), &AppStore::Instance());

    std::vector<std::string> expected = {"OnInitializeFailed: PurchasingUnavailable",
                                         "OnInitializeFailed: AppNotKnown no such app",
                                         "OnPurchaseFailed: UserCancelled", "OnInitialized"};
    auto lines = capture.Lines();
    // An assertion and not an expectation, because the loop indexes both vectors. Equal sizes also
    // prove that each callback writes exactly one line.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
    }
    EXPECT_TRUE(purchases.empty());
}

} // namespace
