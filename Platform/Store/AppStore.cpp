/*
 * Plays an app store inside the process, answering purchases from a queue of scripted results.
 * Each request only posts its answer to the main thread, so callers hear back after their call has
 * returned. StartStore has to finish before InitiatePurchase is accepted; a purchase then passes
 * through Answer, which settles the receipt or failure, and Deliver, which hands it to the
 * listener. A purchase the listener leaves pending is kept until ConfirmPendingPurchase, and
 * offered again at the next successful start.
 */
#include "Platform/Store/AppStore.h"

#include "Platform/Log/Log.h"
#include "Platform/Store/Purchasing.h"
#include "Platform/Tasks/MainThread.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <utility>

namespace Platform::Store {

namespace {

// Runs the work in the next continuations phase unless the store was reset meanwhile.
template <typename Work>
void Later(const Tasks::LifetimeToken& life, Work work) {
    // The posted work holds only a watch on the token, so it does not keep it alive. The lambda is
    // mutable because some of the work moves its own captures out.
    Tasks::MainThread::Instance().Post([life = life.Watch(), work = std::move(work)]() mutable {
        if (!life.expired()) {
            work();
        }
    });
}

} // namespace

AppStore& AppStore::Instance() {
    static AppStore instance;
    return instance;
}

void AppStore::Reset() {
    _servicesFailure.reset();
    _initFailure.reset();
    _purchases.clear();
    _environment.reset();
    _listener.reset();
    _products.clear();
    _tokens.clear();
    _initialized = false;
    _pending.clear();
    _completed = 0;
    _orders = 0;
    // Renewing the token drops answers posted before the reset, which would otherwise act on the
    // emptied state.
    _life.Renew();
}

void AppStore::FailInitialization(InitializationFailureReason reason, std::optional<std::string> message) {
    _initFailure = InitFailure{reason, std::move(message)};
}

void AppStore::QueueDelivery() { _purchases.push_back(PurchaseScript{}); }

void AppStore::QueueReceipt(std::string receipt) {
    _purchases.push_back(PurchaseScript{PurchaseScript::Kind::Receipt, std::move(receipt), {}});
}

void AppStore::QueueFailure(PurchaseFailureReason reason) {
    _purchases.push_back(PurchaseScript{PurchaseScript::Kind::Fail, {}, reason});
}

Tasks::Task<void> AppStore::StartServices(std::string environmentName) {
    Tasks::TaskCompletionSource<void> done;
    Later(_life, [this, done, environmentName = std::move(environmentName)]() mutable {
        // Checked when the posted work runs, so a failure set after the call but before then still
        // counts.
        if (_servicesFailure) {
            done.TrySetException(std::make_exception_ptr(std::runtime_error(*_servicesFailure)));
            return;
        }
        _environment = environmentName;
        done.TrySetResult();
    });
    return done.GetTask();
}

void AppStore::StartStore(const std::shared_ptr<IStoreListener>& listener, const ConfigurationBuilder& builder) {
    _listener = listener;
    // The definitions are copied, as the caller's builder may be gone by then. The listener is
    // held weakly: the store does not keep it alive, and a start without one changes nothing.
    Later(_life, [this, definitions = builder.Products()] {
        auto listener = _listener.lock();
        if (!listener) {
            return;
        }
        if (_initFailure) {
            if (_initFailure->message) {
                listener->OnInitializeFailed(_initFailure->reason, *_initFailure->message);
            } else {
                listener->OnInitializeFailed(_initFailure->reason);
            }
            return;
        }
        _products.clear();
        for (const auto& definition : definitions) {
            _products.push_back(Product{definition, {}});
        }
        // Set before the listener is told, so that it can already buy from within OnInitialized.
        _initialized = true;
        listener->OnInitialized(*this);
        // The queue is emptied first because Deliver appends to _pending whatever the listener
        // leaves pending again; walking _pending itself would change it under the loop.
        const std::deque<Product> pending = std::exchange(_pending, {});
        for (const auto& product : pending) {
            Deliver(*listener, product);
        }
    });
}

void AppStore::InitiatePurchase(const std::string& productId) {
    if (!_initialized) {
        Log::Debug("Store: purchase asked before the store was initialised");
        return;
    }
    auto known = std::find_if(_products.begin(), _products.end(),
                              [&](const Product& product) { return product.definition.id == productId; });
    PurchaseScript script;
    // An unknown product fails without using up a queued script. An empty queue leaves the default
    // script, the same one QueueDelivery adds. The script is taken now, so scripts follow the
    // order of the calls.
    if (known == _products.end()) {
        script.kind = PurchaseScript::Kind::Fail;
        script.reason = PurchaseFailureReason::ProductUnavailable;
    } else if (!_purchases.empty()) {
        script = std::move(_purchases.front());
        _purchases.pop_front();
    }
    // Copied, since a new start may rebuild _products before the answer runs. An unknown id gets a
    // bare consumable so the failure can still name it.
    Product product = known != _products.end() ? *known : Product{ProductDefinition{productId, ProductType::Consumable}, {}};
    Later(_life, [this, product = std::move(product), script = std::move(script)]() mutable {
        Answer(std::move(product), std::move(script));
    });
}

void AppStore::Answer(Product product, PurchaseScript script) {
    auto listener = _listener.lock();
    if (!listener) {
        return;
    }
    if (script.kind == PurchaseScript::Kind::Fail) {
        listener->OnPurchaseFailed(product, script.reason);
        return;
    }
    if (script.kind == PurchaseScript::Kind::Receipt) {
        product.receipt = std::move(script.receipt);
    } else {
        std::string token = NewToken();
        char order[32];
        // Numbers restart after Reset: the first order is GPA.0000-0001, the twelfth
        // GPA.0000-0012. Scripted receipts and failures take no number.
        std::snprintf(order, sizeof order, "GPA.0000-%04d", ++_orders);
        product.receipt = GooglePlayReceipt(product.definition.id, token, order,
                                            product.definition.type == ProductType::Subscription);
    }
    Deliver(*listener, product);
}

void AppStore::Deliver(IStoreListener& listener, const Product& product) {
    if (listener.ProcessPurchase(product) == PurchaseProcessingResult::Pending) {
        // Stored only after ProcessPurchase has returned, so a purchase can be confirmed from then
        // on. Past KeptPending the oldest goes, and confirming that one later only logs.
        _pending.push_back(product);
        if (_pending.size() > KeptPending) {
            Log::Debug("Store: the oldest pending purchase is dropped");
            _pending.pop_front();
        }
    } else {
        ++_completed;
    }
}

void AppStore::ConfirmPendingPurchase(const Product& product) {
    // Matched by receipt, not product id, because the same product may be pending several times.
    // If two share a receipt, the older is confirmed.
    auto found = std::find_if(_pending.begin(), _pending.end(),
                              [&](const Product& pending) { return pending.receipt == product.receipt; });
    if (found == _pending.end()) {
        Log::Debug("Store: confirmed purchase is not pending");
        return;
    }
    _pending.erase(found);
    ++_completed;
}

std::string AppStore::NewToken() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The bounds are inclusive and the array ends in a null: 36 characters make a size of 37, so
    // the last index is 35.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Alphabet - 2);
    std::string token;
    for (int i = 0; i < 40; ++i) {
        token += Alphabet[pick(generator)];
    }
    _tokens.push_back(token);
    if (_tokens.size() > KeptTokens) {
        _tokens.pop_front();
    }
    return token;
}

std::string AppStore::GooglePlayReceipt(const std::string& productId, const std::string& purchaseToken,
                                        const std::string& orderId, bool autoRenewing) {
    nlohmann::ordered_json data = {
        {"autoRenewing", autoRenewing},
        {"orderId", orderId},
        {"packageName", "com.quillmoor.vantrel"},
        {"productId", productId},
        {"purchaseTime", 1767225600000},
        {"purchaseState", 0},
        {"developerPayload", ""},
        {"purchaseToken", purchaseToken},
    };
    // The purchase data is a string of JSON inside the payload, itself a string of JSON inside the
    // receipt, so a reader parses three times to reach the purchase token.
    nlohmann::ordered_json payload = {{"json", data.dump()}, {"signature", "bG9jYWwtc3RvcmU="}};
    nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"}, {"TransactionID", purchaseToken}, {"Payload", payload.dump()}};
    return receipt.dump();
}

Tasks::Task<void> InitializeServicesAsync(const InitializationOptions& options) {
    return AppStore::Instance().StartServices(options.environmentName);
}

void InitializePurchasing(const std::shared_ptr<IStoreListener>& listener, const ConfigurationBuilder& builder) {
    AppStore::Instance().StartStore(listener, builder);
}

} // namespace Platform::Store
