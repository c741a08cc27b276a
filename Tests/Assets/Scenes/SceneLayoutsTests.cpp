#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Gameplay/EffectTemplates.h"
#include "Assets/Gameplay/FlyingBonusTemplates.h"
#include "Assets/Gameplay/MergeFieldTemplates.h"
#include "Assets/Gameplay/MinerShopTemplate.h"
#include "Assets/Gameplay/TabScreensTemplates.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Assets/Scenes/LaunchScreenLayout.h"
#include "Assets/Scenes/Popups/PreloaderPopupsLayout.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/AppInstaller.h"
#include "Scripts/UI/BottomPanel/BlueBoxView.h"
#include "Scripts/UI/BottomPanel/BottomPanelSetup.h"
#include "Scripts/UI/BottomPanel/TrashCanView.h"
#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"
#include "Scripts/UI/Launch/LaunchProgressBar.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Scripts/UI/MinerShop/MinerShopPanelSetup.h"
#include "Scripts/UI/Missions/MissionsPanelSetup.h"
#include "Scripts/UI/Popups/AlertPopup.h"
#include "Scripts/UI/Popups/BalancePopup.h"
#include "Scripts/UI/Popups/BonusPopup.h"
#include "Scripts/UI/Popups/EmailPopup.h"
#include "Scripts/UI/Popups/GiftPopup.h"
#include "Scripts/UI/Popups/MinerRoulettePopup.h"
#include "Scripts/UI/Popups/NewMinerPopup.h"
#include "Scripts/UI/Popups/NoInternetPopup.h"
#include "Scripts/UI/Popups/OfflineIncomePopup.h"
#include "Scripts/UI/Popups/PopupSystemSetup.h"
#include "Scripts/UI/Popups/PreloaderPopupSystemSetup.h"
#include "Scripts/UI/Popups/RelocationPopup.h"
#include "Scripts/UI/Popups/RouletteCellView.h"
#include "Scripts/UI/Popups/RouletteWinPopup.h"
#include "Scripts/UI/Popups/WheelPopup.h"
#include "Scripts/UI/Popups/WheelRewardPopup.h"
#include "Scripts/UI/Popups/WheelSpinPrice.h"
#include "Scripts/UI/Referral/ReferralPanelSetup.h"
#include "Scripts/UI/Shop/ShopPanelSetup.h"
#include "Scripts/UI/Tooltip/TooltipController.h"
#include "Scripts/UI/TopPanel/FilledButtonView.h"
#include "Scripts/UI/TopPanel/ResourcesView.h"
#include "Scripts/UI/TopPanel/TopPanelSetup.h"
#include "Scripts/UI/Upgrades/UpgradesPanelSetup.h"
#include "Scripts/UI/Utils/ScreenCompanions.h"
#include "Tests/Support/Fixtures.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Scene;

// How many behaviours of each class a built scene holds.
struct Census {
    std::string behaviour;
    std::function<std::size_t(const Scene&)> count;
};
template <typename T>
Census Count(std::string name) {
    return {std::move(name), [](const Scene& scene) { return scene.FindAll<T>().size(); }};
}

// Every behaviour that a layout hands parts to refuses to be made without a required one, so a
// layout that builds has set them all; the census makes sure that no screen or popup was left out.
TEST(SceneLayoutsTest, EveryScreenPopupAndItemTemplateBuildsWithTheRequiredPartsOfItsBehaviours) {
    Platform::Engine::Runtime runtime;
    // Built as a scene load builds, without waking anything: no game runs behind the layouts.
    const Platform::Engine::Runtime::ActivationPause pause(runtime);
    Scene& scene = runtime.ActiveScene();
    ASSERT_NO_THROW(Assets::Scenes::BuildGameplayScene(scene, ORVEL_SOURCE_DIR "/Assets"));
    ASSERT_NO_THROW(Assets::Scenes::BuildLaunchScreen(scene));
    ASSERT_NO_THROW(Assets::Scenes::Popups::BuildPreloaderPopupSystem(scene));

    // The items the screens make later, from their templates.
    GameObject& items = scene.CreateRoot("Items");
    ASSERT_NO_THROW({
        Assets::Gameplay::MakeCellTemplate().Instantiate(items);
        Assets::Gameplay::MakeMinerTemplate().Instantiate(items);
        Assets::Gameplay::MinerShopItemTemplate(Assets::Gameplay::ArtMinerShopSkins()).Instantiate(items);
        Assets::Gameplay::UpgradeItemTemplate("UpgradeGems", false).Instantiate(items);
        Assets::Gameplay::UpgradeItemTemplate("UpgradeAds", true).Instantiate(items);
        Assets::Gameplay::MissionItemTemplate().Instantiate(items);
        Assets::Gameplay::ShopPurchaseItemTemplate().Instantiate(items);
        Assets::Gameplay::MakeFlyingBonusTemplate().Instantiate(items);
        Assets::Gameplay::MakeMoneyBonusRewardTemplate().Instantiate(items);
        Assets::Gameplay::MakeDustEffectTemplate().Instantiate(items);
        Assets::Gameplay::MakeCoinEffectTemplate().Instantiate(items);
    });

    const std::vector<Census> census{
        Count<GameCore::AppInstaller>("AppInstaller"),
        Count<UI::TopPanel::TopPanelSetup>("TopPanelSetup"),
        Count<UI::TopPanel::ResourcesView>("ResourcesView"),
        Count<UI::TopPanel::FilledButtonView>("FilledButtonView"),
        Count<UI::BottomPanel::BottomPanelSetup>("BottomPanelSetup"),
        Count<UI::BottomPanel::BlueBoxView>("BlueBoxView"),
        Count<UI::BottomPanel::TrashCanView>("TrashCanView"),
        Count<UI::MergePanel::MergePanelSetup>("MergePanelSetup"),
        Count<UI::MergePanel::MergePanelView>("MergePanelView"),
        Count<UI::MergePanel::CellView>("CellView"),
        Count<UI::MergePanel::MinerView>("MinerView"),
        Count<UI::MinerShop::MinerShopPanelSetup>("MinerShopPanelSetup"),
        Count<UI::MinerShop::ShopPanelView>("ShopPanelView"),
        Count<UI::MinerShop::MinerShopView>("MinerShopView"),
        Count<UI::Shop::ShopPanelSetup>("ShopPanelSetup"),
        Count<UI::Shop::ShopPurchaseView>("ShopPurchaseView"),
        Count<UI::Upgrades::UpgradesPanelSetup>("UpgradesPanelSetup"),
        Count<UI::Upgrades::UpgradeView>("UpgradeView"),
        Count<UI::Missions::MissionsPanelSetup>("MissionsPanelSetup"),
        Count<UI::Missions::MissionView>("MissionView"),
        Count<UI::Referral::ReferralPanelSetup>("ReferralPanelSetup"),
        Count<UI::FlyingBonuses::FlyingBonusesSetup>("FlyingBonusesSetup"),
        Count<UI::FlyingBonuses::BonusView>("BonusView"),
        Count<UI::FlyingBonuses::MoneyBonusRewardView>("MoneyBonusRewardView"),
        Count<UI::Tooltip::TooltipController>("TooltipController"),
        Count<UI::Utils::ScreenCompanions>("ScreenCompanions"),
        Count<UI::Launch::LaunchProgressBar>("LaunchProgressBar"),
        Count<UI::Popups::PopupSystemSetup>("PopupSystemSetup"),
        Count<UI::Popups::PreloaderPopupSystemSetup>("PreloaderPopupSystemSetup"),
        Count<UI::Popups::NewMinerPopup>("NewMinerPopup"),
        Count<UI::Popups::MinerRoulettePopup>("MinerRoulettePopup"),
        Count<UI::Popups::RouletteCellView>("RouletteCellView"),
        Count<UI::Popups::RouletteWinPopup>("RouletteWinPopup"),
        Count<UI::Popups::RelocationPopup>("RelocationPopup"),
        Count<UI::Popups::GiftPopup>("GiftPopup"),
        Count<UI::Popups::WheelPopup>("WheelPopup"),
        Count<UI::Popups::WheelSpinPrice>("WheelSpinPrice"),
        Count<UI::Popups::WheelRewardPopup>("WheelRewardPopup"),
        Count<UI::Popups::OfflineIncomePopup>("OfflineIncomePopup"),
        Count<UI::Popups::EmailPopup>("EmailPopup"),
        Count<UI::Popups::BalancePopup>("BalancePopup"),
        Count<UI::Popups::BonusPopup>("BonusPopup"),
        Count<UI::Popups::AlertPopup>("AlertPopup"),
        Count<UI::Popups::NoInternetPopup>("NoInternetPopup"),
    };
    for (const Census& entry : census) {
        EXPECT_GT(entry.count(scene), 0u) << entry.behaviour << " is in no layout";
    }
}

// A layout that forgets a part fails where it adds the behaviour, naming the class and the part,
// and the object is left without the half-made behaviour.
TEST(SceneLayoutsTest, ABehaviourMadeWithoutARequiredPartIsRefusedWithItsClassAndThePartNamed) {
    Platform::Engine::Runtime runtime;
    const Platform::Engine::Runtime::ActivationPause pause(runtime);
    GameObject& object = runtime.ActiveScene().CreateRoot("Object");
    auto& text = object.CreateChild("Text").AddComponent<Platform::UI::Text>();

    struct Case {
        std::function<void()> add;
        std::string message;
    };
    const std::vector<Case> cases{
        {[&] { object.AddComponent<UI::TopPanel::ResourcesView>(UI::TopPanel::ResourcesView::Parts{}); },
         "ResourcesView: the part money is not set"},
        // Set parts ahead of the missing one pass.
        {[&] { object.AddComponent<UI::TopPanel::ResourcesView>(UI::TopPanel::ResourcesView::Parts{text, text, {}}); },
         "ResourcesView: the part shopButton is not set"},
        {[&] { object.AddComponent<UI::Popups::GiftPopup>(UI::Popups::GiftPopup::Parts{text, {}}); },
         "GiftPopup: the part button is not set"},
        {[&] { object.AddComponent<UI::Popups::EmailPopup>(UI::Popups::EmailPopup::Parts{}); },
         "EmailPopup: the part registrationState is not set"},
        {[&] { object.AddComponent<UI::Missions::MissionsPanelSetup>(UI::Missions::MissionsPanelSetup::Parts{}); },
         "MissionsPanelSetup: the part missionPrefab is not set"},
        {[&] {
             object.AddComponent<UI::Utils::ScreenCompanions>(
                 UI::Utils::ScreenCompanions::Parts{{object, Platform::Engine::Ref<GameObject>()}});
         },
         "ScreenCompanions: the part companions is not set"},
    };
    for (const Case& c : cases) {
        try {
            c.add();
            ADD_FAILURE() << "made without: " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    EXPECT_TRUE(runtime.ActiveScene().FindAll<::Utils::MVVM::View<UI::TopPanel::ResourcesViewModel>>().empty());
    EXPECT_TRUE(runtime.ActiveScene().FindAll<UI::Popups::GiftPopup>().empty());
}

// A part that was set but whose object is gone counts as missing.
TEST(SceneLayoutsTest, APartWhoseObjectIsDestroyedCountsAsMissing) {
    Platform::Engine::Runtime runtime;
    const Platform::Engine::Runtime::ActivationPause pause(runtime);
    GameObject& object = runtime.ActiveScene().CreateRoot("Object");
    const Platform::Engine::Ref<GameObject> gone(object.CreateChild("Gone"));
    runtime.DestroyImmediate(*gone);
    EXPECT_THROW(object.AddComponent<UI::Utils::ScreenCompanions>(UI::Utils::ScreenCompanions::Parts{{gone}}),
                 std::logic_error);
}

} // namespace
