#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/OrderedMap.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/MinerShopConnector.h"
#include "Scripts/GameCore/Data/AddMinerShopData.h"
#include "Scripts/GameCore/Data/UpdateMinerShopData.h"
#include "Scripts/UI/MinerShop/MinerShopViewModel.h"
#include "Scripts/UI/MinerShop/ShopPanelView.h"
#include "Scripts/UI/MinerShop/ShopPanelViewModel.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"

#include <memory>
#include <string>

namespace UI::MinerShop {

// The miner shop strip of the main screen: shows the offers the connector announces, in the
// currency and at the price it gives, and forwards taps as purchases (after a rewarded
// advertisement watched to the end for an advertisement offer). It checks no balance.
class MinerShopPanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::MinerShopConnector, Utils::IResourceHelper,
                                                 Utils::GameplayViewStorage, GameCore::Connectors::AdsConnector>;

    struct Parts {
        Platform::Engine::Ref<Platform::Engine::GameObject> placeholder;
        Platform::Engine::Ref<ShopPanelView> shopPanelView;
    };

    explicit MinerShopPanelSetup(Parts parts);

    void Setup(std::shared_ptr<GameCore::Connectors::MinerShopConnector> minerShopConnector,
               std::shared_ptr<Utils::IResourceHelper> resourceHelper,
               std::shared_ptr<Utils::GameplayViewStorage> gameplayViewStorage,
               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector);

    void AddMinerShop(const GameCore::Data::AddMinerShopData& data);
    // An update for an item never announced is ignored.
    void UpdateMinerShop(const GameCore::Data::UpdateMinerShopData& data);

    const std::shared_ptr<ShopPanelViewModel>& ShopPanel() const { return _shopPanelViewModel; }

private:
    Platform::Engine::Ref<Platform::Engine::GameObject> _placeholder;
    Platform::Engine::Ref<ShopPanelView> _shopPanelView;
    std::shared_ptr<GameCore::Connectors::MinerShopConnector> _minerShopConnector;
    std::shared_ptr<Utils::IResourceHelper> _resourceHelper;
    std::shared_ptr<Utils::GameplayViewStorage> _gameplayViewStorage;
    std::shared_ptr<GameCore::Connectors::AdsConnector> _adsConnector;
    std::shared_ptr<ShopPanelViewModel> _shopPanelViewModel;
    Common::Utils::OrderedMap<std::string, std::shared_ptr<MinerShopViewModel>> _minerShopItems;
};

} // namespace UI::MinerShop
