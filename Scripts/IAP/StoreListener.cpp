#include "Scripts/IAP/StoreListener.h"

#include "Platform/Log/Log.h"
#include "Scripts/IAP/GooglePurchaseReceipt.h"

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
    switch (purchased.definition.type) {
    case ProductType::Consumable:
    case ProductType::NonConsumable:
        _onPurchase.Trigger(PurchaseResult(data->productId, data->purchaseToken));
        break;
    case ProductType::Subscription:
        _onSubscription.Trigger(PurchaseResult(std::nullopt, data->purchaseToken));
        break;
    }
    return PurchaseProcessingResult::Pending;
}

void StoreListener::OnPurchaseFailed(const Platform::Store::Product&, Platform::Store::PurchaseFailureReason reason) {
    Platform::Log::Debug("OnPurchaseFailed: " + std::string(Platform::Store::ReasonName(reason)));
}

} // namespace IAP
