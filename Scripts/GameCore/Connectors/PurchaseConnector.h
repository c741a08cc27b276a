#pragma once

#include "Platform/Tasks/LifetimeToken.h"
#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Config/IAPConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Config/SubscriptionConfig.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Data/ProductsData.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/PurchaseLedger.h"
#include "Scripts/IAP/PurchaseResult.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace GameCore::Connectors {

// Between the shop tab, the store and the ads controller: the store's products at the start of
// play, the purchases to start, an active subscription, and completed purchases sent to the
// backend, whose answer brings the gems or the subscription's boosts. A purchase token goes to
// the backend once in a run; once the backend's answer accepted it (its Success true) the store
// is asked to confirm it, then and at any later delivery of the same token.
class PurchaseConnector final {
public:
    // The store product id of the subscription.
    static constexpr const char* SUBSCRIPTION = "com.quillmoor.vantrel.subscription";

    Utils::Reactive::IReactiveSubscription<Data::ProductsData>& AddProductEvent() { return _addProductEvent; }
    Utils::Reactive::IReactiveSubscription<std::string>& InitPurchaseEvent() { return _initPurchaseEvent; }
    Utils::Reactive::IReactiveSubscription<>& SubscriptionEvent() { return _subscriptionEvent; }
    // The purchase token of a purchase the backend settled, for the store to confirm.
    Utils::Reactive::IReactiveSubscription<std::string>& ConfirmPurchaseEvent() { return _confirmPurchaseEvent; }

    // Asks the store to buy a gem pack.
    void InitPurchase(const std::string& product);
    // Asks the store to buy the subscription.
    void InitSubscription();
    // A completed gem-pack purchase.
    void Purchase(const IAP::PurchaseResult& data);
    // A completed subscription purchase: active at once, before the backend confirms; the fixed
    // subscription id is sent whatever the purchase names.
    void Subscription(const IAP::PurchaseResult& data);

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Services::PlayerActionProxy,
        Repository::PlayerSubscriptionRepository,
        Config::IAPConfig,
        StateServices::EventSubscriptionService,
        Common::Utils::TimeService,
        Services::PurchaseLedger,
        Config::SubscriptionConfig>;
    PurchaseConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                      std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                      std::shared_ptr<Repository::PlayerSubscriptionRepository>
                          playerSubscriptionRepository,
                      std::shared_ptr<Config::IAPConfig> iapConfig,
                      std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
                      std::shared_ptr<Common::Utils::TimeService> timeService,
                      std::shared_ptr<Services::PurchaseLedger> purchaseLedger,
                      std::shared_ptr<Config::SubscriptionConfig> subscriptionConfig);
    PurchaseConnector(const PurchaseConnector&) = delete;
    PurchaseConnector& operator=(const PurchaseConnector&) = delete;

    // What the subscription gives while it runs, in configuration order.
    const std::vector<Config::SubscriptionConfigItem>& SubscriptionBoosts() const { return _subscriptionConfig->Items(); }

private:
    void OnInitGame(const Events::InitGameEvent& gameEvent);
    // `send` starts the request with the callback to run on its success.
    void Settle(const std::string& purchaseToken, const std::function<void(std::function<void()>)>& send);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Repository::PlayerSubscriptionRepository> _playerSubscriptionRepository;
    std::shared_ptr<Config::IAPConfig> _iapConfig;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    // The game's clock, which reads UTC.
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<Services::PurchaseLedger> _purchaseLedger;
    std::shared_ptr<Config::SubscriptionConfig> _subscriptionConfig;
    Utils::Reactive::ReactiveEvent<Data::ProductsData> _addProductEvent;
    Utils::Reactive::ReactiveEvent<std::string> _initPurchaseEvent;
    Utils::Reactive::ReactiveEvent<> _subscriptionEvent;
    Utils::Reactive::ReactiveEvent<std::string> _confirmPurchaseEvent;
    Common::Utils::DisposablePtr _subscription;
    // Answers that arrive once the connector is gone confirm nothing here.
    Platform::Tasks::LifetimeToken _life;
};

} // namespace GameCore::Connectors
