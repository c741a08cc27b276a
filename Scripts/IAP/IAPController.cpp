/*
 * Connects the game's purchase connector with the store listener and brings the store up. Setup
 * subscribes both directions: product lists, purchase requests and confirmations come from the
 * connector, and finished purchases go back to it. A product list launches a coroutine that starts
 * the services, registers the products and then initialises purchasing with the listener. Purchase
 * requests have an effect once the listener has received a store controller.
 */
#include "Scripts/IAP/IAPController.h"

#include "Platform/Log/Log.h"
#include "Platform/Store/ConfigurationBuilder.h"
#include "Platform/Store/Purchasing.h"
#include "Platform/Tasks/Task.h"

#include <exception>
#include <utility>

namespace IAP {

namespace {

using ::Platform::Store::ProductType;

::Platform::Tasks::Task<void> StartStore(GameCore::Data::ProductsData data, std::weak_ptr<StoreListener> listener) {
    // Named locals, not temporaries inside the await: GCC 12 mishandles those in coroutine frames.
    ::Platform::Store::InitializationOptions options;
    options.environmentName = "production";
    ::Platform::Tasks::Task<void> services = ::Platform::Store::InitializeServicesAsync(options);
    try {
        co_await services;
    } catch (const std::exception& error) {
        ::Platform::Log::Error(std::string("Purchasing services failed to start: ") + error.what());
        // Ends before any product is registered or purchasing is initialised, so this attempt
        // gives the listener no controller.
        co_return;
    }
    auto builder = ::Platform::Store::ConfigurationBuilder::Instance();
    for (const auto& product : data.Products()) {
        builder.AddProduct(product.Id(), product.Consumable() ? ProductType::Consumable : ProductType::NonConsumable);
    }
    for (const auto& subscription : data.Subscriptions()) {
        builder.AddProduct(subscription.Id(), ProductType::Subscription);
    }
    // The coroutine holds the listener weakly while it waits; if the listener is gone by now, the
    // store is not initialised.
    if (auto storeListener = listener.lock()) {
        ::Platform::Store::InitializePurchasing(storeListener, builder);
    }
}

} // namespace

void IAPController::Setup(std::shared_ptr<StoreListener> storeListener,
                          std::shared_ptr<GameCore::Connectors::PurchaseConnector> purchaseConnector) {
    using GameCore::Connectors::PurchaseConnector;
    _purchaseConnector = std::move(purchaseConnector);
    _subscriptions.push_back(_purchaseConnector->AddProductEvent().Subscribe({this, &IAPController::AddProducts}));
    _subscriptions.push_back(_purchaseConnector->InitPurchaseEvent().Subscribe({this, &IAPController::ProcessPurchase}));
    // Stored before the next subscription, which takes its raw pointer from the member; the
    // parameter is empty after the move.
    _storeListener = std::move(storeListener);
    _subscriptions.push_back(
        _purchaseConnector->ConfirmPurchaseEvent().Subscribe({_storeListener.get(), &StoreListener::ConfirmPurchase}));
    _storeListener->OnPurchase().Subscribe({_purchaseConnector.get(), &PurchaseConnector::Purchase});
    _storeListener->OnSubscription().Subscribe({_purchaseConnector.get(), &PurchaseConnector::Subscription});
}

// The connector outlives the scene's objects; a destroyed controller must not hear it.
void IAPController::OnRelease() {
    for (auto& subscription : _subscriptions) {
        subscription->Dispose();
    }
    // Emptying the list leaves nothing to dispose if release runs again.
    _subscriptions.clear();
}

void IAPController::AddProducts(const GameCore::Data::ProductsData& data) {
    // The coroutine takes the products by value and the listener as a weak pointer, because it can
    // still be running after this call returns and the caller's reference has expired.
    StartStore(data, _storeListener).Forget();
}

void IAPController::ProcessPurchase(const std::string& product) {
    if (_storeListener == nullptr || _storeListener->StoreController() == nullptr) {
        return;
    }
    _storeListener->StoreController()->InitiatePurchase(product);
}

} // namespace IAP
