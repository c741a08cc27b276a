#include "Assets/Scenes/GameplayScene.h"

#include <memory>
#include <string>
#include <utility>

#include "Assets/Art/ArtSprites.h"
#include "Assets/Gameplay/BottomPanelTemplate.h"
#include "Assets/Gameplay/EffectTemplates.h"
#include "Assets/Gameplay/FlyingBonusTemplates.h"
#include "Assets/Gameplay/MergeFieldTemplates.h"
#include "Assets/Gameplay/MinerShopTemplate.h"
#include "Assets/Gameplay/SceneParts.h"
#include "Assets/Gameplay/TabScreensTemplates.h"
#include "Assets/Gameplay/TopPanelTemplate.h"
#include "Assets/Scenes/GameplayLayout.h"
#include "Assets/Scenes/Popups/GameplayPopupsLayout.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Scripts/Ads/AdsController.h"
#include "Scripts/Analytics/AnalyticsInit.h"
#include "Scripts/Configs/AssetSetsLoader.h"
#include "Scripts/GameCore/AppInstaller.h"
#include "Scripts/GameCore/StartUp.h"
#include "Scripts/IAP/IAPController.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Scripts/UI/MergePanel/MergePanelView.h"
#include "Scripts/UI/Tooltip/TooltipController.h"
#include "Scripts/UI/Utils/DragHelper.h"
#include "Scripts/UI/Utils/ScreenCompanions.h"

namespace Assets::Scenes {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Ref;

using Gameplay::ChildNamed;
using Gameplay::MakeStretched;

void Place(GameObject& object, const GameplayLayout::Area& area) { Gameplay::Place(object, area.centre, area.size); }

// Holds a reference and owns nothing; the view belongs to the panel's object.
struct MergeField {
    UI::MergePanel::MergePanelView& view;
};

// The field's panel and its grid, which centres the cells whatever the field's shape.
MergeField BuildMergeField(GameObject& parent) {
    GameObject& panel = parent.CreateChild("MergePanel");
    Place(panel, GameplayLayout::Field);
    GameObject& gridObject = MakeStretched(panel, "Grid");
    auto& grid = gridObject.AddComponent<Platform::UI::GridLayoutGroup>();
    grid.SetSpacing({20.0f, 20.0f});
    grid.SetConstraint(Platform::UI::GridConstraint::FixedColumnCount);
    grid.SetChildAlignment(Platform::UI::TextAlignment::MiddleCenter);
    auto& view = panel.AddComponent<UI::MergePanel::MergePanelView>(UI::MergePanel::MergePanelView::Parts{
        panel.Rect(), grid, Gameplay::MakeCellTemplate(), Gameplay::MakeMinerTemplate()});
    return {view};
}

// The idle hint's hand, invisible until a hint fades it in.
UI::Tooltip::TooltipController& BuildTooltip(GameObject& parent, Platform::Engine::RectTransform& blueBox) {
    GameObject& tooltip = MakeStretched(parent, "Tooltip");
    GameObject& hand = tooltip.CreateChild("Hand");
    hand.Rect().SetSizeDelta({180.0f, 180.0f});
    // The fingertip is the point shown; the hand reaches down and left of it, clear of the badge
    // at a miner's lower right.
    hand.Rect().SetPivot(Art::HandTip);
    auto& image = hand.AddComponent<Platform::UI::Image>();
    image.SetSprite(Art::Sprites::Hand());
    image.SetRaycastTarget(false);
    image.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // It pulses between a scale of 1 and 1.25 (past it for a moment when it taps).
    image.SetRasterScaleStep(1.0f / 16.0f);
    return tooltip.AddComponent<UI::Tooltip::TooltipController>(
        UI::Tooltip::TooltipController::Parts{Ref(image), Ref(blueBox)});
}

} // namespace

void BuildGameplayScene(Platform::Engine::Scene& scene, const std::filesystem::path& assetsDir) {
    GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    canvas.Rect().SetSizeDelta({0.0f, 0.0f});

    // The five screens, one per tab, between the two panels; the main one holds the field and
    // the miner shop strip.
    GameObject& main = MakeStretched(canvas, "Main");
    MergeField field = BuildMergeField(main);
    auto& minerShop = Gameplay::BuildMinerShopStrip(main);
    Place(minerShop.GetGameObject(), GameplayLayout::MinerShopStrip);
    auto& shopTab = Gameplay::BuildShopTab(canvas, GameplayLayout::TermsOfUseUrl, GameplayLayout::PrivacyPolicyUrl);
    auto& upgradesTab = Gameplay::BuildUpgradesTab(canvas);
    auto& missionsTab = Gameplay::BuildMissionsTab(canvas);
    auto& referralTab = Gameplay::BuildReferralTab(canvas);
    for (GameObject* screen : {&shopTab.GetGameObject(), &upgradesTab.GetGameObject(), &missionsTab.GetGameObject(),
                               &referralTab.GetGameObject()}) {
        Place(*screen, GameplayLayout::TabScreen);
    }

    auto& topPanel = Gameplay::BuildTopPanel(canvas);
    Place(topPanel.GetGameObject(), GameplayLayout::TopPanel);
    auto& bottomPanel = Gameplay::BuildBottomPanel(canvas);
    Place(bottomPanel.GetGameObject(), GameplayLayout::BottomPanel);
    GameObject& blueBox = ChildNamed(bottomPanel.GetGameObject(), "BlueBox");

    // Above the panels: arriving boxes fly over the bottom panel into the field.
    GameObject& animations = MakeStretched(canvas, "Animations");
    GameObject& effects = MakeStretched(canvas, "Effects");
    auto& mergePanel = field.view.GetGameObject().AddComponent<UI::MergePanel::MergePanelSetup>(
        UI::MergePanel::MergePanelSetup::Parts{field.view, animations.Rect(), blueBox.Rect(), effects,
                                               Gameplay::MakeDustEffectTemplate(), Gameplay::MakeCoinEffectTemplate()});

    // Hidden while a popup is on screen: the flying bonuses and the idle hint.
    GameObject& overlay = MakeStretched(canvas, "Overlay");
    // Both belong to the main screen, and go with it when another tab shows.
    GameObject& flyingBonuses = MakeStretched(overlay, "FlyingBonuses");
    Gameplay::BuildFlyingBonuses(flyingBonuses, {GameplayLayout::FlyingBonusMinY, GameplayLayout::FlyingBonusMaxY});
    auto& tooltip = BuildTooltip(overlay, blueBox.Rect());
    GameObject& socialLinks = ChildNamed(ChildNamed(ChildNamed(bottomPanel.GetGameObject(), "Area"), "Social"), "Links");
    main.AddComponent<UI::Utils::ScreenCompanions>(UI::Utils::ScreenCompanions::Parts{
        {Ref(flyingBonuses), Ref(tooltip.GetGameObject()), Ref(socialLinks)}});
    // Over everything but the popups, and under them with the rest of the overlay.
    ChildNamed(topPanel.GetGameObject(), "SettingsPanel").SetParent(&overlay, false);

    GameObject& dragLayer = MakeStretched(canvas, "DragLayer");
    auto& dragHelper = dragLayer.AddComponent<UI::Utils::DragHelper>();

    const Configs::AssetSets assets = Configs::LoadAssetSets(assetsDir / "Data" / "AssetSets.json", assetsDir);
    Popups::BuildGameplayPopupSystem(canvas,
                                     {overlay, main, shopTab.GetGameObject(), upgradesTab.GetGameObject(),
                                      missionsTab.GetGameObject(), referralTab.GetGameObject()},
                                     *assets.WheelRewards);

    // The store and ads behaviours wake before the game starts: the subscription signal and the
    // first advertisement requests reach them at once.
    auto& iap = scene.CreateRoot("IAPController").AddComponent<IAP::IAPController>();
    auto& ads = scene.CreateRoot("AdsController").AddComponent<Ads::AdsController>();
    scene.CreateRoot("AnalyticsInit").AddComponent<Analytics::AnalyticsInit>();

    GameCore::AppInstaller::Parts bindings;
    bindings.miningDeviceDatas = assets.MiningDeviceDatas;
    bindings.miningDeviceBoxes = assets.MiningDeviceBoxes;
    bindings.locations = assets.Locations;
    bindings.flyingBonuses = assets.FlyingBonuses;
    bindings.wheelRewards = assets.WheelRewards;
    bindings.upgrades = assets.Upgrades;
    bindings.topPanelSetup = topPanel;
    bindings.mergePanelSetup = mergePanel;
    bindings.shopPanelSetup = shopTab;
    bindings.minerShopPanelSetup = minerShop;
    bindings.bottomPanelSetup = bottomPanel;
    bindings.dragHelper = dragHelper;
    bindings.iapController = iap;
    bindings.adsController = ads;
    GameCore::AppInstaller::AddTo(scene, scene.CreateRoot("AppInstaller"), std::move(bindings));

    // Last: it starts the game when it wakes, once every screen has its connectors.
    GameCore::StartUp::AddTo(scene, scene.CreateRoot("StartUp"));
}

} // namespace Assets::Scenes
