#pragma once

#include "Platform/Store/FailureReasons.h"
#include "Platform/Store/IStoreController.h"
#include "Platform/Store/Product.h"

#include <string>

namespace Platform::Store {

enum class PurchaseProcessingResult { Complete, Pending };

// The store's callbacks, all on the main thread in a later continuations phase than the call
// that caused them.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    // The controller lives as long as the store stand-in (the whole run).
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // Pending leaves the purchase open at the store until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

} // namespace Platform::Store
