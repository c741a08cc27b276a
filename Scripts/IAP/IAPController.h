#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Platform/Engine/Behaviour.h"
#include "Scripts/GameCore/Connectors/PurchaseConnector.h"
#include "Scripts/GameCore/Data/ProductsData.h"
#include "Scripts/IAP/StoreListener.h"

#include <memory>
#include <string>
#include <vector>

namespace IAP {

// Registers the store products when the game starts and starts the purchases the shop asks
// for; the store listener hands completed purchases to the purchase connector. Nothing retries
// a failed start: purchases then do nothing for the rest of the run.
class IAPController final : public ::Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<StoreListener, GameCore::Connectors::PurchaseConnector>;

    void Setup(std::shared_ptr<StoreListener> storeListener,
               std::shared_ptr<GameCore::Connectors::PurchaseConnector> purchaseConnector);
    void OnRelease() override;

    // Starts the platform services, then the store with these products; nobody awaits it.
    void AddProducts(const GameCore::Data::ProductsData& data);
    // Nothing before the store is initialised.
    void ProcessPurchase(const std::string& product);

private:
    std::shared_ptr<StoreListener> _storeListener;
    std::shared_ptr<GameCore::Connectors::PurchaseConnector> _purchaseConnector;
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace IAP
