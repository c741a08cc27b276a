#include "Scripts/IAP/StoreListener.h"

#include "Platform/Log/Log.h"
#include "Scripts/IAP/GooglePurchaseReceipt.h"

#include <algorithm>
#include <optional>

namespace IAP {

using Platform::Store::ProductType;
using Platform::Store::PurchaseProcessingResult;

void StoreListener::OnInitialized(Platform::Store::IStoreController& controller) {
    Platform::Log::Debug("OnInitialized");
    _storeController = &controller;
}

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
        return PurchaseProcessingResult::Pending;
    }
    Platform::Log::RegisterSecret(data->purchaseToken);
    _unconfirmed.insert_or_assign(data->purchaseToken, purchased);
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
    if (std::find(_confirmed.begin(), _confirmed.end(), purchaseToken) != _confirmed.end()) {
        return;
    }
    _confirmed.push_back(purchaseToken);
    if (_confirmed.size() <= KeptMasked) {
        return;
    }
    const std::string oldest = std::move(_confirmed.front());
    _confirmed.pop_front();
    // Delivered again meanwhile: it is the game's again.
    if (!_unconfirmed.contains(oldest)) {
        Platform::Log::UnregisterSecret(oldest);
    }
}

void StoreListener::OnPurchaseFailed(const Platform::Store::Product&, Platform::Store::PurchaseFailureReason reason) {
    Platform::Log::Debug("OnPurchaseFailed: " + std::string(Platform::Store::ReasonName(reason)));
}

} // namespace IAP
