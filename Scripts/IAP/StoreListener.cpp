#include "Scripts/IAP/StoreListener.h"

#include "Platform/Log/Log.h"
#include "Scripts/IAP/GooglePurchaseReceipt.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace IAP {

using Platform::Store::ProductType;
using Platform::Store::PurchaseProcessingResult;

namespace {

// The tokens confirmed last, oldest first, still masked in the log. The run's, not a listener's:
// each game scene has its own listener and the log outlives them all, so a record of each one's
// own would leave every token masked for good once its game was started again.
std::deque<std::string>& KeptTokens() {
    static std::deque<std::string> tokens;
    return tokens;
}

} // namespace

StoreListener::~StoreListener() {
    // What this game never confirmed is the next game's if the store delivers it again, and is
    // let go with the confirmed ones otherwise.
    auto& kept = KeptTokens();
    for (const auto& [token, product] : _unconfirmed) {
        if (std::find(kept.begin(), kept.end(), token) == kept.end()) {
            kept.push_back(token);
        }
    }
}

void StoreListener::OnInitialized(Platform::Store::IStoreController& controller) {
    Platform::Log::Debug("OnInitialized");
    _storeController = &controller;
}

// Only logs; the controller pointer is not set, and IAPController starts no purchase while it is
// null.
void StoreListener::OnInitializeFailed(Platform::Store::InitializationFailureReason reason) {
    Platform::Log::Debug("OnInitializeFailed: " + std::string(Platform::Store::ReasonName(reason)));
}

void StoreListener::OnInitializeFailed(Platform::Store::InitializationFailureReason reason,
                                       const std::string& message) {
    Platform::Log::Debug("OnInitializeFailed: " + std::string(Platform::Store::ReasonName(reason)) + " " + message);
}

PurchaseProcessingResult StoreListener::ProcessPurchase(const Platform::Store::Product& purchased) {
    std::string error;
    std::optional<GooglePurchaseData> data = ReadGooglePurchase(purchased.receipt, error);
    if (!data) {
        Platform::Log::Error("ProcessPurchase: unreadable receipt of " + purchased.definition.id + ": " + error);
        // Nothing is remembered here, since without a readable token there is no key to confirm
        // by.
        return PurchaseProcessingResult::Pending;
    }
    Platform::Log::RegisterSecret(data->purchaseToken);
    // Stored before the event fires, because a handler may confirm at once and must find the
    // entry. A repeated delivery of the same token replaces the product.
    _unconfirmed.insert_or_assign(data->purchaseToken, purchased);
    // Points into the local receipt data, so it is valid only during this call and is reset before
    // returning.
    _delivering = &data->purchaseToken;
    _confirmedWhileDelivering = false;
    switch (purchased.definition.type) {
    case ProductType::Consumable:
    case ProductType::NonConsumable:
        _onPurchase.Trigger(PurchaseResult(data->productId, data->purchaseToken));
        break;
    case ProductType::Subscription:
        _onSubscription.Trigger(PurchaseResult(std::nullopt, data->purchaseToken));
        break;
    }
    _delivering = nullptr;
    return _confirmedWhileDelivering ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void StoreListener::ConfirmPurchase(const std::string& purchaseToken) {
    auto found = _unconfirmed.find(purchaseToken);
    if (found == _unconfirmed.end()) {
        return;
    }
    const Platform::Store::Product product = found->second;
    _unconfirmed.erase(found);
    KeepMasked(purchaseToken);
    // The store holds it as pending only once this delivery has been answered.
    if (_delivering != nullptr && *_delivering == purchaseToken) {
        _confirmedWhileDelivering = true;
        return;
    }
    if (_storeController != nullptr) {
        _storeController->ConfirmPendingPurchase(product);
    }
}

void StoreListener::KeepMasked(const std::string& purchaseToken) {
    auto& kept = KeptTokens();
    if (std::find(kept.begin(), kept.end(), purchaseToken) != kept.end()) {
        return;
    }
    kept.push_back(purchaseToken);
    while (kept.size() > KeptMasked) {
        const std::string oldest = std::move(kept.front());
        kept.pop_front();
        // Delivered again meanwhile: it is the game's again.
        if (!_unconfirmed.contains(oldest)) {
            Platform::Log::UnregisterSecret(oldest);
        }
    }
}

void StoreListener::OnPurchaseFailed(const Platform::Store::Product&, Platform::Store::PurchaseFailureReason reason) {
    Platform::Log::Debug("OnPurchaseFailed: " + std::string(Platform::Store::ReasonName(reason)));
}

} // namespace IAP
