#pragma once

#include "Platform/Store/IStoreListener.h"
#include "Scripts/IAP/PurchaseResult.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <cstddef>
#include <map>
#include <string>

namespace IAP {

// Receives the store's callbacks, takes the purchase token out of each delivered receipt and
// raises OnPurchase (a gem pack) or OnSubscription (the subscription, with no product id). Every
// purchase is left pending at the store until ConfirmPurchase names its token, once the backend
// settled it; a pending purchase comes again at the store's next start. Purchase tokens are
// registered with the log's secret mask as soon as they are read, and stay masked until
// KeptMasked later purchases have been confirmed after theirs, in this game or a later one of the
// run (a token its game left unconfirmed counts as confirmed when the game ends).
class StoreListener final : public Platform::Store::IStoreListener {
public:
    static constexpr std::size_t KeptMasked = 64;

    StoreListener() = default;
    ~StoreListener() override;
    StoreListener(const StoreListener&) = delete;
    StoreListener& operator=(const StoreListener&) = delete;

    // None until the store is initialised; the store outlives the scene.
    Platform::Store::IStoreController* StoreController() const { return _storeController; }

    Utils::Reactive::IReactiveSubscription<PurchaseResult>& OnPurchase() { return _onPurchase; }
    Utils::Reactive::IReactiveSubscription<PurchaseResult>& OnSubscription() { return _onSubscription; }

    void OnInitialized(Platform::Store::IStoreController& controller) override;
    void OnInitializeFailed(Platform::Store::InitializationFailureReason reason) override;
    void OnInitializeFailed(Platform::Store::InitializationFailureReason reason, const std::string& message) override;
    // An unreadable receipt raises nothing and is logged without its contents.
    Platform::Store::PurchaseProcessingResult ProcessPurchase(const Platform::Store::Product& purchased) override;
    void OnPurchaseFailed(const Platform::Store::Product& product, Platform::Store::PurchaseFailureReason reason) override;
    // Confirms to the store the last delivered purchase of that token; nothing for one unknown.
    // A purchase confirmed while it is being delivered is answered Complete instead.
    void ConfirmPurchase(const std::string& purchaseToken);

private:
    void KeepMasked(const std::string& purchaseToken);

    Platform::Store::IStoreController* _storeController = nullptr;
    Utils::Reactive::ReactiveEvent<PurchaseResult> _onPurchase;
    Utils::Reactive::ReactiveEvent<PurchaseResult> _onSubscription;
    std::map<std::string, Platform::Store::Product> _unconfirmed;
    // The token of the purchase being delivered, and whether it was confirmed meanwhile.
    const std::string* _delivering = nullptr;
    bool _confirmedWhileDelivering = false;
};

} // namespace IAP
