#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Platform/UI/Text.h"
#include "Scripts/Configs/AssetSets.h"
#include "Scripts/GameCore/AppInstaller.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Scripts/UI/MinerShop/MinerShopPanelSetup.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/TopPanel/TopPanelSetup.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Tests/Assets/Scenes/GameplayRun.h"

namespace {

using GameplaySceneTests::GameplayRun;

const std::vector<std::string> Screens = {"Canvas/Main", "Canvas/Shop", "Canvas/Upgrades", "Canvas/Missions",
                                          "Canvas/Referral"};

std::vector<std::string> ShownScreens(const GameplayRun& game) {
    std::vector<std::string> shown;
    for (const std::string& screen : Screens) {
        if (game.At(screen).ActiveSelf()) {
            shown.push_back(screen);
        }
    }
    return shown;
}

void TakeIncome(GameplayRun& game) {
    game.Click("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/getOfflineIncome").size() == 1; }));
}

TEST(GameplaySceneTests, TheSceneBindsItsOwnObjectsOnceEach) {
    GameplayRun game;
    const auto& scene = game.runtime->ActiveScene();
    const auto& container = scene.GetContainer();

    const auto helper = container->Resolve<UI::Utils::IResourceHelper>();
    EXPECT_EQ(container->Resolve<UI::Utils::IResourceHelper>(), helper);
    const auto switcher = container->Resolve<UI::Tabs::TabSwitcher>();
    EXPECT_EQ(container->Resolve<UI::Tabs::TabSwitcher>(), switcher);
    EXPECT_EQ(container->Resolve<UI::Utils::GameplayViewStorage>(), container->Resolve<UI::Utils::GameplayViewStorage>());

    const auto installers = scene.FindAll<GameCore::AppInstaller>();
    ASSERT_EQ(installers.size(), 1u);
    const auto& fields = installers[0]->EditorFields();
    EXPECT_EQ(container->Resolve<Configs::SetOfMiningDeviceDatas>(), fields.miningDeviceDatas);
    EXPECT_EQ(container->Resolve<Configs::SetOfMiningDeviceBoxes>(), fields.miningDeviceBoxes);
    EXPECT_EQ(container->Resolve<Configs::SetOfLocations>(), fields.locations);
    EXPECT_EQ(container->Resolve<Configs::SetOfFlyingBonuses>(), fields.flyingBonuses);
    EXPECT_EQ(container->Resolve<Configs::SetOfWheelRewards>(), fields.wheelRewards);
    EXPECT_EQ(container->Resolve<Configs::SetOfUpgrades>(), fields.upgrades);
    EXPECT_FALSE(fields.locations->LocationDatas.empty());

    // The setups bound are the scene's own objects, where the screens put them.
    EXPECT_EQ(container->Resolve<UI::MergePanel::MergePanelSetup>().get(),
              game.At("Canvas/Main/MergePanel").GetComponent<UI::MergePanel::MergePanelSetup>());
    EXPECT_EQ(container->Resolve<UI::MinerShop::MinerShopPanelSetup>().get(),
              game.At("Canvas/Main/MinerShop").GetComponent<UI::MinerShop::MinerShopPanelSetup>());
    EXPECT_EQ(container->Resolve<UI::TopPanel::TopPanelSetup>().get(),
              game.At("Canvas/TopPanel").GetComponent<UI::TopPanel::TopPanelSetup>());

    // The one switcher, injected with the run's session, is the one the tab buttons drive.
    game.Click("Canvas/BottomPanel/Missions");
    EXPECT_EQ(switcher->CurrentTab(), UI::Tabs::Tab::Missions);
}

// What each screen lists at the start comes from its connector's start-up listing, which only a
// connector made before the game starts hears.
TEST(GameplaySceneTests, EveryScreenShowsItsStartUpListingBecauseItsConnectorExistedBeforeTheGameStarted) {
    GameplayRun game;
    EXPECT_EQ(game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count(), 14u); // the fixture field
    EXPECT_EQ(game.TextAt("Canvas/TopPanel/Resources/Money"),
              UI::Utils::LargeNumberFormatter::FormatNumber(GameplayRun::LoadedMoney));
    EXPECT_EQ(game.TextAt("Canvas/TopPanel/Resources/Gems"), "85");
    EXPECT_FALSE(game.At("Canvas/Main/MinerShop/Placeholder").ActiveSelf());
    // While the strip is empty it says what opens it, not a bare "..." that reads as loading.
    EXPECT_EQ(game.At("Canvas/Main/MinerShop/Placeholder").GetComponent<Platform::UI::Text>()->GetText(),
              "Merge miners to a higher level to open the miner shop");
    EXPECT_GT(game.At("Canvas/Main/MinerShop/Items").ChildCount(), 0u);
    EXPECT_GT(game.At("Canvas/Upgrades/Items").ChildCount(), 0u);
    EXPECT_GT(game.At("Canvas/Missions/Items").ChildCount(), 0u);
    EXPECT_GT(game.At("Canvas/Shop/GemPacks").ChildCount(), 0u);
    EXPECT_EQ(game.TextAt("Canvas/Referral/Code"), "ORV3LX9");
    EXPECT_EQ(game.TextAt("Canvas/Referral/Referrals"), "2");
}

TEST(GameplaySceneTests, TheTabButtonsSwitchTheFiveScreensAndTheSimulationRunsOnlyOnTheMainOne) {
    GameplayRun game;
    EXPECT_EQ(ShownScreens(game), std::vector<std::string>{"Canvas/Main"});
    TakeIncome(game);
    ASSERT_TRUE(game.Session()->Working());

    for (const std::string tab : {"Shop", "Upgrades", "Missions", "Referral"}) {
        SCOPED_TRACE(tab);
        game.Click("Canvas/BottomPanel/" + tab);
        EXPECT_EQ(ShownScreens(game), std::vector<std::string>{"Canvas/" + tab});
        EXPECT_FALSE(game.Session()->Working());
        game.Click("Canvas/BottomPanel/BlueBox");
        EXPECT_EQ(ShownScreens(game), std::vector<std::string>{"Canvas/Main"});
        EXPECT_TRUE(game.Session()->Working());
    }
    // The counters' shop button leads to the shop tab too.
    game.Click("Canvas/TopPanel/Resources/ShopButton");
    EXPECT_EQ(ShownScreens(game), std::vector<std::string>{"Canvas/Shop"});
}

TEST(GameplaySceneTests, AFailedActionShowsTheNoInternetPopupAndReconnectRunsEveryWaitingActionOnce) {
    GameplayRun game;
    const std::string noInternet = "Canvas/Popups/NoInternetPopup";
    const std::size_t minersAtStart = game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count();
    game.backend->Faults().Set("game/spawnBox", *Tools::TestBackend::ParseFault("status:500"));
    TakeIncome(game);
    game.LetBackendClockRun();

    // The automatic box request fails: the popup shows, and no second box is asked for meanwhile.
    ASSERT_TRUE(game.PumpUntil([&] { return game.Shown(noInternet); }));
    EXPECT_EQ(game.RequestsTo("game/spawnBox").size(), 1u);

    // Another popup replaces it, then another failed action raises it again.
    game.runtime->ProjectContainer()->Resolve<GameCore::Connectors::AlertConnector>()->ShowAlert("elsewhere", "ok",
                                                                                                  nullptr);
    EXPECT_FALSE(game.Shown(noInternet));
    game.backend->Faults().Set("game/getFreeGem", *Tools::TestBackend::ParseFault("status:500"));
    game.Resolve<GameCore::Connectors::FreeGemConnector>()->GetFreeGem();
    ASSERT_TRUE(game.PumpUntil([&] { return game.Shown(noInternet); }));
    game.Pump(60);
    EXPECT_EQ(game.RequestsTo("game/spawnBox").size(), 1u);

    // Reconnect releases both waiting actions: the box's pending mark clears and the box comes.
    game.backend->Faults().ClearAll();
    game.Click(noInternet + "/Panel/Button");
    EXPECT_FALSE(game.Shown(noInternet));
    ASSERT_TRUE(game.PumpUntil(
        [&] { return game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count() == minersAtStart + 1; }));
    game.Pump(30);
    EXPECT_EQ(game.RequestsTo("game/spawnBox").size(), 2u);
    EXPECT_EQ(game.RequestsTo("game/getFreeGem").size(), 1u); // nothing is sent again
}

TEST(GameplaySceneTests, ClosingThePopupThatReplacedTheNoInternetPopupBringsItBackWhileActionsWait) {
    GameplayRun game;
    const std::string noInternet = "Canvas/Popups/NoInternetPopup";
    const std::string alert = "Canvas/Popups/AlertPopup";
    const std::size_t minersAtStart = game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count();
    game.backend->Faults().Set("game/spawnBox", *Tools::TestBackend::ParseFault("drop"));
    TakeIncome(game);
    game.LetBackendClockRun();
    ASSERT_TRUE(game.PumpUntil([&] { return game.Shown(noInternet); }));

    // Replaced, then closed by the player: the box still waits, so the no-internet popup returns.
    game.runtime->ProjectContainer()->Resolve<GameCore::Connectors::AlertConnector>()->ShowAlert("elsewhere", "ok",
                                                                                                  nullptr);
    ASSERT_TRUE(game.Shown(alert));
    game.Click(alert + "/Panel/Button");
    EXPECT_FALSE(game.Shown(alert));
    EXPECT_TRUE(game.Shown(noInternet));

    game.backend->Faults().ClearAll();
    game.Click(noInternet + "/Panel/Button");
    ASSERT_TRUE(game.PumpUntil(
        [&] { return game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count() == minersAtStart + 1; }));

    // With nothing waiting, a closed popup leaves the screen clear.
    game.runtime->ProjectContainer()->Resolve<GameCore::Connectors::AlertConnector>()->ShowAlert("again", "ok",
                                                                                                  nullptr);
    game.Click(alert + "/Panel/Button");
    EXPECT_FALSE(game.Shown(noInternet));
    EXPECT_FALSE(game.Shown(alert));
}

} // namespace
