/*
 * Turns the connector's events into offers on the strip and taps on those offers into purchases.
 * An added offer becomes a view model, which the panel view gives an item view; a later update
 * finds the same view model by id, and the item view follows it through its bindings. Setup must
 * run before AddMinerShop, which uses the panel view model and the services stored there.
 */
#include "Scripts/UI/MinerShop/MinerShopPanelSetup.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <utility>

namespace UI::MinerShop {

using ::Utils::MVVM::MVVMExtensions;
using Currency = MinerShopViewModel::Currency;

MinerShopPanelSetup::MinerShopPanelSetup(Parts parts)
    : _placeholder(std::move(parts.placeholder)), _shopPanelView(std::move(parts.shopPanelView)) {
    ::Utils::MVVM::RequiredParts("MinerShopPanelSetup")(_placeholder, "placeholder")(_shopPanelView, "shopPanelView");
}

void MinerShopPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::MinerShopConnector> minerShopConnector,
                                std::shared_ptr<Utils::IResourceHelper> resourceHelper,
                                std::shared_ptr<Utils::GameplayViewStorage> gameplayViewStorage,
                                std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector) {
    _minerShopConnector = std::move(minerShopConnector);
    _resourceHelper = std::move(resourceHelper);
    _gameplayViewStorage = std::move(gameplayViewStorage);
    _adsConnector = std::move(adsConnector);

    _shopPanelViewModel = std::make_shared<ShopPanelViewModel>();
    // Bound before the connector is subscribed to, so the panel view is already listening when the
    // first offer arrives.
    _shopPanelView->Bind(_shopPanelViewModel);

    // The strip's view holds both handles, so they end with it.
    MVVMExtensions::AddTo(_minerShopConnector->AddMinerShopEvent().Subscribe({this, &MinerShopPanelSetup::AddMinerShop}),
                          *_shopPanelView);
    MVVMExtensions::AddTo(
        _minerShopConnector->UpdateMinerShopEvent().Subscribe({this, &MinerShopPanelSetup::UpdateMinerShop}),
        *_shopPanelView);
}

void MinerShopPanelSetup::AddMinerShop(const GameCore::Data::AddMinerShopData& data) {
    // Runs for each offer, though only the first changes anything: nothing in this class shows the
    // placeholder again.
    _placeholder->SetActive(false);
    auto icon = _resourceHelper->GetNormalIconByLevel(data.Level());
    auto miner = std::make_shared<MinerShopViewModel>(data.Id(), data.Level(), std::move(icon));
    _shopPanelViewModel->AddMiner(miner);
    _minerShopItems.Set(data.Id(), miner);

    // The advertisement's answer comes later, maybe after the scene is gone: it holds what it
    // needs itself, and reads the currency again when it comes.
    std::weak_ptr<MinerShopViewModel> weakMiner = miner;
    // The handler lives in the miner's own click event, so a shared pointer to the miner in its
    // capture would be a cycle that keeps the miner alive for good.
    MVVMExtensions::AddTo(
        miner->ClickEvent().Subscribe([weakMiner, connector = _minerShopConnector, ads = _adsConnector] {
            auto item = weakMiner.lock();
            if (!item) {
                return;
            }
            // Read at the tap, not at subscription: an offer starts as Money, and an update to Ads
            // must send the next tap through the advertisement.
            const Currency currency = item->CurrencyProperty().Value();
            if (currency != Currency::Ads) {
                connector->BuyMiner(item->Level(), currency);
                return;
            }
            // The shared item keeps the view model alive until the answer comes; an answer of
            // false buys nothing.
            ads->ShowRewarded([item, connector](bool watched) {
                if (watched) {
                    connector->BuyMiner(item->Level(), item->CurrencyProperty().Value());
                }
            });
        }),
        *miner);

    // The panel view must have made the item by now, or the Ref stored here would be empty.
    _gameplayViewStorage->AddMinerShopView(data.Id(), _shopPanelView->GetMinerShopView(*miner));
}

void MinerShopPanelSetup::UpdateMinerShop(const GameCore::Data::UpdateMinerShopData& data) {
    // Find gives a pointer to the stored shared pointer, hence the double dereference below.
    if (auto* miner = _minerShopItems.Find(data.Id()); miner != nullptr) {
        (*miner)->SetPrice(data.Currency(), data.Price());
    }
}

} // namespace UI::MinerShop
