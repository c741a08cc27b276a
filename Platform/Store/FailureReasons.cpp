/*
 * Turns the two failure enums into the names of their values through switches with no default
 * label. Each result is a view of a string literal, so it stays valid for the whole run and needs
 * no owner.
 */
#include "Platform/Store/FailureReasons.h"

namespace Platform::Store {

std::string_view ReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached when the value matches no enumerator, such as one cast from an integer; it still
    // gets a printable name.
    return "Unknown";
}

std::string_view ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

} // namespace Platform::Store
