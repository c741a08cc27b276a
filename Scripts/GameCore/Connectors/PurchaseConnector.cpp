/*
 * Asks the store for purchases through an event and settles completed ones with the backend.
 * Purchase and Subscription both pass through Settle, which uses the ledger to keep a token from
 * being sent twice and raises the confirm event after the backend's success. At the start of play
 * the handler publishes the products first and then an active subscription.
 */
#include "Scripts/GameCore/Connectors/PurchaseConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>
#include <vector>

namespace GameCore::Connectors {

PurchaseConnector::PurchaseConnector(
    std::shared_ptr<Preloader::SessionData> sessionData, std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<Repository::PlayerSubscriptionRepository> playerSubscriptionRepository,
    std::shared_ptr<Config::IAPConfig> iapConfig,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
    std::shared_ptr<Common::Utils::TimeService> timeService, std::shared_ptr<Services::PurchaseLedger> purchaseLedger,
    std::shared_ptr<Config::SubscriptionConfig> subscriptionConfig)
    : _sessionData(std::move(sessionData)), _playerActionProxy(std::move(playerActionProxy)),
      _playerSubscriptionRepository(std::move(playerSubscriptionRepository)), _iapConfig(std::move(iapConfig)),
      _eventSubscriptionService(std::move(eventSubscriptionService)), _timeService(std::move(timeService)),
      _purchaseLedger(std::move(purchaseLedger)), _subscriptionConfig(std::move(subscriptionConfig)) {
    _subscription =
        _eventSubscriptionService->Subscribe<Events::InitGameEvent>({this, &PurchaseConnector::OnInitGame});
}

void PurchaseConnector::InitPurchase(const std::string& product) { _initPurchaseEvent.Trigger(product); }

void PurchaseConnector::InitSubscription() { _initPurchaseEvent.Trigger(SUBSCRIPTION); }

void PurchaseConnector::Purchase(const IAP::PurchaseResult& data) {
    // The lambda may capture by reference because Settle calls it before returning. The callback
    // it receives can run later and therefore holds its own copies.
    Settle(data.Token(), [&](std::function<void()> settled) {
        _playerActionProxy->Purchase(data.Product().value_or(""), data.Token(), std::move(settled));
    });
}

void PurchaseConnector::Subscription(const IAP::PurchaseResult& data) {
    // Raised before the ledger is consulted, so a repeated delivery of the same token raises it
    // again.
    _subscriptionEvent.Trigger();
    Settle(data.Token(), [&](std::function<void()> settled) {
        _playerActionProxy->Subscription(SUBSCRIPTION, data.Token(), std::move(settled));
    });
}

void PurchaseConnector::Settle(const std::string& purchaseToken,
                               const std::function<void(std::function<void()>)>& send) {
    // A token settled earlier is not sent to the backend again; only the request to confirm it is
    // repeated.
    if (_purchaseLedger->IsSettled(purchaseToken)) {
        _purchaseLedger->MarkConfirmed(purchaseToken);
        _confirmPurchaseEvent.Trigger(purchaseToken);
        return;
    }
    // Sent before in this run: its answer confirms it, or, when it was lost, the store's next
    // start brings the purchase again.
    if (!_purchaseLedger->MarkSent(purchaseToken)) {
        return;
    }
    send([this, alive = _life.Watch(), ledger = _purchaseLedger, purchaseToken] {
        // Tested before any member is touched. The ledger is held by its own shared pointer, so
        // the token can still be recorded as settled, and a later delivery then takes the branch
        // above and confirms it.
        if (alive.expired()) {
            ledger->MarkSettled(purchaseToken);
            return;
        }
        ledger->MarkConfirmed(purchaseToken);
        _confirmPurchaseEvent.Trigger(purchaseToken);
    });
}

void PurchaseConnector::OnInitGame(const Events::InitGameEvent&) {
    std::vector<Data::ProductData> products;
    for (const auto& item : _iapConfig->GetAll()) {
        products.emplace_back(item->Id(), item->Gems(), item->Price(), true);
    }
    _addProductEvent.Trigger(Data::ProductsData(std::move(products), {Data::ProductData(SUBSCRIPTION, 0, 0, false)}));
    const auto subscription = _playerSubscriptionRepository->Get(Services::SessionToken(*_sessionData));
    // The end is exclusive: a subscription that ends exactly now no longer counts as active.
    if (subscription->ActiveTill() > _timeService->GetCurrentTime()) {
        _subscriptionEvent.Trigger();
    }
}

} // namespace GameCore::Connectors
