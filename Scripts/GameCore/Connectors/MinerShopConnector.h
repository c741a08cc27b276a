/*
 * Turns level and price events into two outgoing streams that a shop view can subscribe to, and
 * passes purchases the other way to the action proxy. The injected configs, repository and helper
 * supply thresholds, levels and prices, while the only state kept here is the last announced
 * currency of each item. Subscribers receive changes, not a full list: an item already announced
 * is not added a second time by this object.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Config/MinerShopConfig.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Data/AddMinerShopData.h"
#include "Scripts/GameCore/Data/UpdateMinerShopData.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameCore::Connectors {

// The miner shop strip: which shop items are shown and in which currency they sell. An item
// appears once its gems unlock level is reached and moves from gems to advertisements to money as
// the highest level achieved rises; items are never removed.
class MinerShopConnector final {
public:
    // Carries the item's id and its miner's level, without a price. The return type exposes only
    // the subscription side, which leaves triggering to this class.
    Utils::Reactive::IReactiveSubscription<Data::AddMinerShopData>& AddMinerShopEvent() { return _addMinerShopEvent; }
    // Names the miner config, not the item id used by the add event. It follows each add and is
    // sent again when the currency changes or a money price moves; for ads the price is 0.
    Utils::Reactive::IReactiveSubscription<Data::UpdateMinerShopData>& UpdateMinerShopEvent() {
        return _updateMinerShopEvent;
    }

    // Called with Ads only once a rewarded advertisement was watched to the end.
    void BuyMiner(std::int32_t level, StateData::Currency currency);

    using Dependencies = Common::DI::Inject<
        StateServices::EventSubscriptionService,
        Repository::PlayerMinersRepository,
        Preloader::SessionData,
        Config::MinerShopConfig,
        Config::MinerConfig,
        Services::PlayerActionProxy,
        StateUtils::MinerShopHelper>;
    // The parameters stand in the same order as the Dependencies list; change the two together.
    MinerShopConnector(std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
                       std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                       std::shared_ptr<Preloader::SessionData> sessionData,
                       std::shared_ptr<Config::MinerShopConfig> minerShopConfig,
                       std::shared_ptr<Config::MinerConfig> minerConfig,
                       std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                       std::shared_ptr<StateUtils::MinerShopHelper> minerShopHelper);
    // A copy would share subscriptions whose handlers still point at the original object.
    // Declaring these also suppresses the implicit moves.
    MinerShopConnector(const MinerShopConnector&) = delete;
    MinerShopConnector& operator=(const MinerShopConnector&) = delete;

private:
    // Expects the highest level achieved, not the level of some single miner, and walks the whole
    // shop config each time.
    void InitShop(std::int32_t level);

    // Takes nothing from the event; the level is read from the player's stored miners.
    void OnInitGame(const Events::InitGameEvent& gameEvent);
    // Uses the level in the event, without reading the repository.
    void OnMaxLevelIncreased(const CoreEvents::MaxLevelIncreasedEvent& gameEvent);
    // Changes a price only, and never adds an item or switches its currency.
    void OnUpdateShop(const CoreEvents::UpdateShopEvent& gameEvent);

    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Config::MinerShopConfig> _minerShopConfig;
    // Supplies the gems price and the level of the miner an item refers to.
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<StateUtils::MinerShopHelper> _minerShopHelper;
    Utils::Reactive::ReactiveEvent<Data::AddMinerShopData> _addMinerShopEvent;
    Utils::Reactive::ReactiveEvent<Data::UpdateMinerShopData> _updateMinerShopEvent;
    // The currency each shown shop item (by id) was last shown in.
    Common::Utils::OrderedMap<std::string, StateData::Currency> _shop;
    // Declared last and therefore destroyed first, while _shop and the events used by the handlers
    // still exist.
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
