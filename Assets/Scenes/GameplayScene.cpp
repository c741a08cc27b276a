#include "Assets/Scenes/GameplayScene.h"

#include <memory>
#include <utility>

#include "Assets/Gameplay/EffectTemplates.h"
#include "Assets/Gameplay/FlyingBonusTemplates.h"
#include "Assets/Gameplay/MergeFieldTemplates.h"
#include "Platform/Container/DiContainer.h"
#include "Platform/Container/InstallerBase.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Scripts/Configs/AssetSetsLoader.h"
#include "Scripts/GameCore/StartUp.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Scripts/UI/MergePanel/MergePanelView.h"
#include "Scripts/UI/Utils/DragHelper.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/UI/Utils/ResourceHelper.h"

namespace Assets::Scenes {
namespace {

using Platform::Container::Lifetime;
using Platform::Engine::GameObject;

// The scene's own bindings, installed before the game core's: what the screens take besides the
// connectors.
class GameplayBindings final : public Platform::Container::InstallerBase {
public:
    GameplayBindings(Configs::AssetSets assets, std::shared_ptr<UI::Utils::DragHelper> dragHelper)
        : _assets(std::move(assets)), _dragHelper(std::move(dragHelper)) {}

protected:
    void InstallBindings() override {
        auto& container = Container();
        container.BindInstance<Configs::SetOfMiningDeviceDatas>(_assets.MiningDeviceDatas);
        container.BindInstance<Configs::SetOfMiningDeviceBoxes>(_assets.MiningDeviceBoxes);
        container.BindInstance<Configs::SetOfLocations>(_assets.Locations);
        container.BindInstance<Configs::SetOfFlyingBonuses>(_assets.FlyingBonuses);
        container.BindInstance<Configs::SetOfWheelRewards>(_assets.WheelRewards);
        container.BindInstance<Configs::SetOfUpgrades>(_assets.Upgrades);
        container.Bind<UI::Utils::IResourceHelper, UI::Utils::ResourceHelper>(Lifetime::Single);
        container.Bind<UI::Utils::GameplayViewStorage>(Lifetime::Single);
        container.BindInstance<UI::Utils::DragHelper>(_dragHelper);
    }

private:
    Configs::AssetSets _assets;
    std::shared_ptr<UI::Utils::DragHelper> _dragHelper;
};

void Stretch(GameObject& object) {
    object.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    object.Rect().SetSizeDelta({0.0f, 0.0f});
}

} // namespace

void BuildGameplayScene(Platform::Engine::Scene& scene, const std::filesystem::path& assetsDir) {
    auto& canvas = scene.CreateRoot("Canvas");
    Stretch(canvas);
    auto& panel = canvas.CreateChild("MergePanel");
    panel.Rect().SetSizeDelta({1000.0f, 1250.0f});
    auto& gridObject = panel.CreateChild("Grid");
    Stretch(gridObject);
    auto& grid = gridObject.AddComponent<Platform::UI::GridLayoutGroup>();
    grid.SetSpacing({20.0f, 20.0f});
    grid.SetConstraint(Platform::UI::GridConstraint::FixedColumnCount);
    auto& animations = canvas.CreateChild("Animations");
    auto& effects = canvas.CreateChild("Effects");
    auto& blueBox = canvas.CreateChild("BlueBox");
    blueBox.Rect().SetAnchoredPosition({0.0f, -800.0f});
    // Above the field, below the drag layer and the popups.
    auto& flyingBonuses = canvas.CreateChild("FlyingBonuses");
    Stretch(flyingBonuses);
    Gameplay::BuildFlyingBonuses(flyingBonuses);
    auto& dragLayer = canvas.CreateChild("DragLayer");
    Stretch(dragLayer);
    auto& dragHelper = dragLayer.AddComponent<UI::Utils::DragHelper>();

    scene.AddInstaller(std::make_shared<GameplayBindings>(
        Configs::LoadAssetSets(assetsDir / "Data" / "AssetSets.json"),
        std::dynamic_pointer_cast<UI::Utils::DragHelper>(dragHelper.shared_from_this())));
    GameCore::StartUp::AddTo(scene, scene.CreateRoot("StartUp"));

    auto& view = panel.AddComponent<UI::MergePanel::MergePanelView>(UI::MergePanel::MergePanelView::Parts{
        panel.Rect(), grid, Gameplay::MakeCellTemplate(), Gameplay::MakeMinerTemplate()});
    canvas.AddComponent<UI::MergePanel::MergePanelSetup>(UI::MergePanel::MergePanelSetup::Parts{
        view, animations.Rect(), blueBox.Rect(), effects, Gameplay::MakeDustEffectTemplate(),
        Gameplay::MakeCoinEffectTemplate()});
}

} // namespace Assets::Scenes
