/*
 * Compares the player's highest level with each shop item's unlock levels and announces what
 * changed. Both the init event and a level increase lead to InitShop, which picks a currency and
 * price per item and checks them against _shop, the record of what was last announced. Price
 * updates take a separate path through OnUpdateShop, which leaves _shop as it is.
 */
#include "Scripts/GameCore/Connectors/MinerShopConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Connectors {

using StateData::Currency;

MinerShopConnector::MinerShopConnector(
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
    std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
    std::shared_ptr<Preloader::SessionData> sessionData,
    std::shared_ptr<Config::MinerShopConfig> minerShopConfig,
    std::shared_ptr<Config::MinerConfig> minerConfig,
    std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<StateUtils::MinerShopHelper> minerShopHelper)
    : _eventSubscriptionService(std::move(eventSubscriptionService)),
      _playerMinersRepository(std::move(playerMinersRepository)), _sessionData(std::move(sessionData)),
      _minerShopConfig(std::move(minerShopConfig)), _minerConfig(std::move(minerConfig)),
      _playerActionProxy(std::move(playerActionProxy)), _minerShopHelper(std::move(minerShopHelper)) {
    auto& events = *_eventSubscriptionService;
    // The handlers are bound to this object by raw pointer, so the subscriptions are kept as
    // members.
    _subscriptions.push_back(events.Subscribe<Events::InitGameEvent>({this, &MinerShopConnector::OnInitGame}));
    _subscriptions.push_back(
        events.Subscribe<CoreEvents::MaxLevelIncreasedEvent>({this, &MinerShopConnector::OnMaxLevelIncreased}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::UpdateShopEvent>({this, &MinerShopConnector::OnUpdateShop}));
}

void MinerShopConnector::BuyMiner(std::int32_t level, Currency currency) { _playerActionProxy->BuyMiner(level, currency); }

// Can be run again at any level: an item whose currency has not changed triggers nothing.
void MinerShopConnector::InitShop(std::int32_t level) {
    for (const auto& item : _minerShopConfig->GetAll()) {
        if (item->UnlockLevelGems() > level) {
            continue;
        }
        const auto miner = _minerConfig->Get(item->MinerConfig());
        // Gems is the starting choice, and the highest threshold reached wins. With unlock levels
        // of 3 for gems, 5 for ads and 7 for money, level 2 skips the item, 4 gives Gems, 5 gives
        // Ads at price 0, and 7 gives Money.
        Currency currency = Currency::Gems;
        double price = miner->PriceInGems();
        if (level >= item->UnlockLevel()) {
            // What the next purchase costs, which grows with every purchase of that level; the
            // configured base price alone would offer a miner the player cannot afford.
            currency = Currency::Money;
            price = _minerShopHelper->GetMinerPrice(Services::SessionToken(*_sessionData), item->MinerConfig());
        } else if (level >= item->UnlockLevelAds()) {
            currency = Currency::Ads;
            price = 0;
        }
        if (Currency* shown = _shop.Find(item->Id())) {
            // Only the currency is compared; a new money price arrives through OnUpdateShop
            // instead.
            if (*shown != currency) {
                *shown = currency;
                _updateMinerShopEvent.Trigger(Data::UpdateMinerShopData(item->MinerConfig(), currency, price));
            }
            continue;
        }
        // The add goes out before the update, so a listener knows the item before its price
        // arrives.
        _addMinerShopEvent.Trigger(Data::AddMinerShopData(item->Id(), miner->Level()));
        _updateMinerShopEvent.Trigger(Data::UpdateMinerShopData(item->MinerConfig(), currency, price));
        _shop.Set(item->Id(), currency);
    }
}

void MinerShopConnector::OnInitGame(const Events::InitGameEvent&) {
    InitShop(_playerMinersRepository->Get(Services::SessionToken(*_sessionData))->MaxLevelAchieved());
}

void MinerShopConnector::OnMaxLevelIncreased(const CoreEvents::MaxLevelIncreasedEvent& gameEvent) {
    InitShop(gameEvent.Level());
}

void MinerShopConnector::OnUpdateShop(const CoreEvents::UpdateShopEvent& gameEvent) {
    std::shared_ptr<Config::MinerShopConfigItem> item;
    // The event names a miner config while _shop is keyed by item id, so the item is needed first;
    // an unknown config is ignored.
    if (!_minerShopConfig->TryGet(gameEvent.MinerConfig(), item)) {
        return;
    }
    const Currency* shown = _shop.Find(item->Id());
    // Without this test, a price event would turn an item still sold for gems or ads into a money
    // one.
    if (shown != nullptr && *shown == Currency::Money) {
        _updateMinerShopEvent.Trigger(Data::UpdateMinerShopData(gameEvent.MinerConfig(), Currency::Money, gameEvent.Price()));
    }
}

} // namespace GameCore::Connectors
