#pragma once

#include <memory>

#include "Platform/Container/InstallerBase.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/Ads/AdsController.h"
#include "Scripts/Configs/AssetSets.h"
#include "Scripts/IAP/IAPController.h"
#include "Scripts/UI/BottomPanel/BottomPanelSetup.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Scripts/UI/MinerShop/MinerShopPanelSetup.h"
#include "Scripts/UI/Shop/ShopPanelSetup.h"
#include "Scripts/UI/TopPanel/TopPanelSetup.h"
#include "Scripts/UI/Utils/DragHelper.h"

namespace Platform::Engine {
class GameObject;
class Scene;
} // namespace Platform::Engine

namespace GameCore {

// The gameplay scene's installer of what the scene editor authored: the six asset sets, the
// resource lookup over them, the screen setups that other objects reach, the view registry, the
// tab switcher, the drag layer and the store and ads behaviours. Bound as the very objects of the
// scene; the lookup, the registry, the switcher and the store listener are made on first use.
class AppInstaller final : public Platform::Engine::Behaviour, public Platform::Container::InstallerBase {
public:
    // Set in the scene editor, in this order.
    struct Parts {
        std::shared_ptr<Configs::SetOfMiningDeviceDatas> miningDeviceDatas;
        std::shared_ptr<Configs::SetOfMiningDeviceBoxes> miningDeviceBoxes;
        std::shared_ptr<Configs::SetOfLocations> locations;
        std::shared_ptr<Configs::SetOfFlyingBonuses> flyingBonuses;
        std::shared_ptr<Configs::SetOfWheelRewards> wheelRewards;
        std::shared_ptr<Configs::SetOfUpgrades> upgrades;
        Platform::Engine::Ref<UI::TopPanel::TopPanelSetup> topPanelSetup;
        Platform::Engine::Ref<UI::MergePanel::MergePanelSetup> mergePanelSetup;
        Platform::Engine::Ref<UI::Shop::ShopPanelSetup> shopPanelSetup;
        Platform::Engine::Ref<UI::MinerShop::MinerShopPanelSetup> minerShopPanelSetup;
        Platform::Engine::Ref<UI::BottomPanel::BottomPanelSetup> bottomPanelSetup;
        Platform::Engine::Ref<UI::Utils::DragHelper> dragHelper;
        Platform::Engine::Ref<IAP::IAPController> iapController;
        Platform::Engine::Ref<Ads::AdsController> adsController;
    };

    explicit AppInstaller(Parts parts);

    // Adds the behaviour to the object and registers it among the scene's installers.
    static AppInstaller& AddTo(Platform::Engine::Scene& scene, Platform::Engine::GameObject& object, Parts parts);

    const Parts& EditorFields() const { return _parts; }

protected:
    // Throws std::logic_error for a part whose object is gone by then.
    void InstallBindings() override;

private:
    Parts _parts;
};

} // namespace GameCore
