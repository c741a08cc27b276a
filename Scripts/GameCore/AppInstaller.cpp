#include "Scripts/GameCore/AppInstaller.h"

#include <stdexcept>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Scripts/IAP/StoreListener.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/UI/Utils/ResourceHelper.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

namespace GameCore {

namespace {

using Platform::Container::Lifetime;

// Takes the assets, which are already held by shared_ptr; scene references go to the overload
// below, so InstallBindings writes the same call for both.
template <typename T>
std::shared_ptr<T> Required(const std::shared_ptr<T>& value, const char* field) {
    if (!value) {
        throw std::logic_error(std::string("AppInstaller: ") + field + " is not set");
    }
    return value;
}

// The scene object itself, shared with its owner, so the container hands out the very object.
template <typename T>
std::shared_ptr<T> Required(const Platform::Engine::Ref<T>& value, const char* field) {
    T* object = value.Get();
    if (object == nullptr) {
        throw std::logic_error(std::string("AppInstaller: ") + field + " is not set");
    }
    // Aliasing constructor: the result shares the ownership count of shared_from_this() but points
    // to the object as a T, so there is no second, independent owner that would delete it again.
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

} // namespace

AppInstaller::AppInstaller(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("AppInstaller");
    required(_parts.miningDeviceDatas, "miningDeviceDatas")(_parts.miningDeviceBoxes, "miningDeviceBoxes");
    required(_parts.locations, "locations")(_parts.flyingBonuses, "flyingBonuses")(_parts.wheelRewards, "wheelRewards");
    required(_parts.upgrades, "upgrades")(_parts.topPanelSetup, "topPanelSetup")(_parts.mergePanelSetup, "mergePanelSetup");
    required(_parts.shopPanelSetup, "shopPanelSetup")(_parts.minerShopPanelSetup, "minerShopPanelSetup");
    required(_parts.bottomPanelSetup, "bottomPanelSetup")(_parts.dragHelper, "dragHelper");
    required(_parts.iapController, "iapController")(_parts.adsController, "adsController");
}

AppInstaller& AppInstaller::AddTo(Platform::Engine::Scene& scene, Platform::Engine::GameObject& object, Parts parts) {
    return scene.AddInstallerComponent<AppInstaller>(object, std::move(parts));
}

// The first unset field ends the method with the earlier bindings already made: without locations,
// the two mining device sets are bound and the message reads "AppInstaller: _locations is not
// set".
void AppInstaller::InstallBindings() {
    auto& container = Container();
    container.BindInstance<Configs::SetOfMiningDeviceDatas>(Required(_parts.miningDeviceDatas, "_miningDeviceDatas"));
    container.BindInstance<Configs::SetOfMiningDeviceBoxes>(Required(_parts.miningDeviceBoxes, "_miningDeviceBoxes"));
    container.BindInstance<Configs::SetOfLocations>(Required(_parts.locations, "_locations"));
    container.BindInstance<Configs::SetOfFlyingBonuses>(Required(_parts.flyingBonuses, "_flyingBonuses"));
    container.BindInstance<Configs::SetOfWheelRewards>(Required(_parts.wheelRewards, "_wheelRewards"));
    container.BindInstance<Configs::SetOfUpgrades>(Required(_parts.upgrades, "_upgrades"));
    container.BindInterfaces<UI::Utils::ResourceHelper, UI::Utils::IResourceHelper>(Lifetime::Single);
    container.BindInstance<UI::TopPanel::TopPanelSetup>(Required(_parts.topPanelSetup, "_topPanelSetup"));
    container.BindInstance<UI::MergePanel::MergePanelSetup>(Required(_parts.mergePanelSetup, "_mergePanelSetup"));
    container.BindInstance<UI::Shop::ShopPanelSetup>(Required(_parts.shopPanelSetup, "_shopPanelSetup"));
    container.BindInstance<UI::MinerShop::MinerShopPanelSetup>(
        Required(_parts.minerShopPanelSetup, "_minerShopPanelSetup"));
    container.BindInstance<UI::BottomPanel::BottomPanelSetup>(Required(_parts.bottomPanelSetup, "_bottomPanelSetup"));
    // Has no field in Parts, so there is nothing to check with Required; the same holds for the
    // other Lifetime::Single bindings.
    container.Bind<UI::Utils::GameplayViewStorage>(Lifetime::Single);
    container.Bind<UI::Tabs::TabSwitcher>(Lifetime::Single);
    container.BindInstance<UI::Utils::DragHelper>(Required(_parts.dragHelper, "_dragHelper"));
    container.Bind<IAP::StoreListener>(Lifetime::Single);
    container.BindInstance<IAP::IAPController>(Required(_parts.iapController, "_iapController"));
    container.BindInstance<Ads::AdsController>(Required(_parts.adsController, "_adsController"));
}

} // namespace GameCore
