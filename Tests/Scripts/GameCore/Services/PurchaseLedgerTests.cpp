#include "Scripts/GameCore/Services/PurchaseLedger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameCore::Services::PurchaseLedger;

std::string Token(std::size_t i) { return "ledger-token-" + std::to_string(i); }

TEST(PurchaseLedgerTest, ATokenIsSentOnceAndASettledOneIsKnownUntilItIsConfirmed) {
    PurchaseLedger ledger;
    EXPECT_TRUE(ledger.MarkSent(Token(1)));
    EXPECT_FALSE(ledger.MarkSent(Token(1)));
    EXPECT_FALSE(ledger.IsSettled(Token(1)));
    // Settled while no scene could confirm it: it waits for its next delivery.
    ledger.MarkSettled(Token(1));
    EXPECT_TRUE(ledger.IsSettled(Token(1)));
    ledger.MarkConfirmed(Token(1));
    EXPECT_TRUE(ledger.IsSettled(Token(1))) << "a delivery soon after is confirmed without a request";
    EXPECT_EQ(ledger.Count(), 1u);
}

TEST(PurchaseLedgerTest, OnlyTheLatestConfirmedTokensAreKept) {
    PurchaseLedger ledger;
    for (std::size_t i = 0; i < PurchaseLedger::KeptConfirmed + 10; ++i) {
        ASSERT_TRUE(ledger.MarkSent(Token(i)));
        ledger.MarkConfirmed(Token(i));
        ledger.MarkConfirmed(Token(i)); // confirmed again at a later delivery
        EXPECT_LE(ledger.Count(), PurchaseLedger::KeptConfirmed);
    }
    EXPECT_EQ(ledger.Count(), PurchaseLedger::KeptConfirmed);
    EXPECT_FALSE(ledger.IsSettled(Token(9)));
    EXPECT_TRUE(ledger.IsSettled(Token(10)));
    EXPECT_TRUE(ledger.IsSettled(Token(PurchaseLedger::KeptConfirmed + 9)));
    // A forgotten token that came again would go to the backend, which refuses one it credited.
    EXPECT_TRUE(ledger.MarkSent(Token(9)));
}

} // namespace
