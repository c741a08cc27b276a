#pragma once

#include "Platform/Store/ConfigurationBuilder.h"
#include "Platform/Store/FailureReasons.h"
#include "Platform/Store/IStoreController.h"
#include "Platform/Store/IStoreListener.h"
#include "Platform/Tasks/LifetimeToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Store {

// The local stand-in of the phone's app store behind InitializeServicesAsync and
// InitializePurchasing. It answers on the main thread in a later continuations phase and
// delivers Google Play receipts: an outer record whose "Payload" is the store's JSON text with
// "json" (the purchase data as JSON text) and "signature". Headless runs and tests script it:
// by default everything starts and every purchase is delivered with a fresh purchase token. A
// purchase the listener leaves pending stays with the store, which delivers it again after each
// later initialisation, until it is confirmed; of those it holds the latest KeptPending, as a
// store refunds a purchase left unconfirmed too long.
class AppStore final : public IStoreController {
public:
    static AppStore& Instance();

    static constexpr std::size_t KeptPending = 64;
    static constexpr std::size_t KeptTokens = 64;

    // Script.
    void FailServices(std::string message) { _servicesFailure = std::move(message); }
    void FailInitialization(InitializationFailureReason reason, std::optional<std::string> message = std::nullopt);
    // The next purchases, in order: delivered with a made receipt, delivered with the given
    // receipt text, or failed. Without a queued one a purchase is delivered.
    void QueueDelivery();
    void QueueReceipt(std::string receipt);
    void QueueFailure(PurchaseFailureReason reason);

    // What happened.
    const std::optional<std::string>& ServicesEnvironment() const { return _environment; }
    bool IsInitialized() const { return _initialized; }
    int PendingCount() const { return static_cast<int>(_pending.size()); }
    // Purchases answered Complete or confirmed later.
    int CompletedCount() const { return _completed; }
    // The purchase tokens of the latest KeptTokens receipts made, oldest first.
    const std::deque<std::string>& IssuedTokens() const { return _tokens; }

    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;

    static std::string GooglePlayReceipt(const std::string& productId, const std::string& purchaseToken,
                                         const std::string& orderId, bool autoRenewing);

    // Forgets everything: not started, nothing scripted.
    void Reset();

    // For InitializeServicesAsync and InitializePurchasing.
    Tasks::Task<void> StartServices(std::string environmentName);
    void StartStore(const std::shared_ptr<IStoreListener>& listener, const ConfigurationBuilder& builder);

private:
    AppStore() = default;

    struct PurchaseScript {
        enum class Kind { Deliver, Receipt, Fail } kind = Kind::Deliver;
        std::string receipt;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    };
    struct InitFailure {
        InitializationFailureReason reason;
        std::optional<std::string> message;
    };

    void Answer(Product product, PurchaseScript script);
    void Deliver(IStoreListener& listener, const Product& product);
    std::string NewToken();

    std::optional<std::string> _servicesFailure;
    std::optional<InitFailure> _initFailure;
    std::deque<PurchaseScript> _purchases;
    std::optional<std::string> _environment;
    std::weak_ptr<IStoreListener> _listener;
    std::vector<Product> _products;
    std::deque<std::string> _tokens;
    bool _initialized = false;
    // Told apart by their receipts, which name the purchase token.
    std::deque<Product> _pending;
    int _completed = 0;
    int _orders = 0;
    // Answers still posted when Reset runs are dropped.
    Tasks::LifetimeToken _life;
};

} // namespace Platform::Store
