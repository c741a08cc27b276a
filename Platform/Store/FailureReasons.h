/*
 * Names the ways a store start or a purchase can fail, so listeners receive a fixed reason, and
 * gives each set an overload that turns it into text.
 */
#pragma once

#include <string_view>

namespace Platform::Store {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The member names, as written above.
std::string_view ReasonName(InitializationFailureReason reason);
std::string_view ReasonName(PurchaseFailureReason reason);

} // namespace Platform::Store
