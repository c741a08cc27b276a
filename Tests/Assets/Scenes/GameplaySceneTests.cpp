#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Platform/Analytics/AppAnalytics.h"
#include "Platform/Application/Application.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/ScenePath.h"
#include "Platform/UI/Text.h"
#include "Scripts/Configs/AssetSets.h"
#include "Scripts/GameCore/AppInstaller.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Scripts/UI/MinerShop/MinerShopPanelSetup.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/Tooltip/TooltipController.h"
#include "Scripts/UI/TopPanel/TopPanelSetup.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Tests/Assets/Scenes/GameplayRun.h"

namespace {

using GameplaySceneTests::GameplayRun;

// ShownScreens reports in this order, and the tests compare its result as a whole vector. The main
// screen is the one whose bottom button has a different name, BlueBox.
const std::vector<std::string> Screens = {"Canvas/Main", "Canvas/Shop", "Canvas/Upgrades", "Canvas/Missions",
                                          "Canvas/Referral"};

// Collects each active screen instead of stopping at the first, so comparing with a one-element
// vector proves both that the expected screen is on and that the other four are off.
std::vector<std::string> ShownScreens(const GameplayRun& game) {
    std::vector<std::string> shown;
    for (const std::string& screen : Screens) {
        if (game.At(screen).ActiveSelf()) {
            shown.push_back(screen);
        }
    }
    return shown;
}

// Claims the income plain and waits until the request has gone out. The count must be exactly one,
// so this fits a run that has not claimed yet. A failed ASSERT here leaves only this helper, and
// the calling test goes on.
void TakeIncome(GameplayRun& game) {
    game.Click("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
    ASSERT_TRUE(game.PumpUntil([&] { return game.RequestsTo("game/getOfflineIncome").size() == 1; }));
}

// Reconnect after a lost request starts the game again from the launch, which loads the backend's
// record: this waits until the new gameplay scene stands on it.
void AwaitRelaunch(GameplayRun& game, std::size_t statesBefore) {
    ASSERT_TRUE(game.PumpUntil([&] {
        return game.runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName &&
               game.RequestsTo("game/getState").size() > statesBefore;
    }));
}

TEST(GameplaySceneTest, TheSceneBindsItsOwnObjectsOnceEach) {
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
TEST(GameplaySceneTest, EveryScreenShowsItsStartUpListingBecauseItsConnectorExistedBeforeTheGameStarted) {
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
    EXPECT_GT(game.At("Canvas/Upgrades/List/Items").ChildCount(), 0u);
    EXPECT_GT(game.At("Canvas/Missions/List/Items").ChildCount(), 0u);
    EXPECT_GT(game.At("Canvas/Shop/GemPacks").ChildCount(), 0u);
    EXPECT_EQ(game.TextAt("Canvas/Referral/Code"), "ORV3LX9");
    EXPECT_EQ(game.TextAt("Canvas/Referral/Referrals"), "2");
}

TEST(GameplaySceneTest, TheFlyingBonusesAndTheIdleHintShowOnlyWithTheMainScreenAndAPopupRestartsTheHintsCountdown) {
    GameplayRun game;
    const std::vector<std::string> layers = {"Canvas/Overlay/FlyingBonuses", "Canvas/Overlay/Tooltip"};
    auto shown = [&] {
        std::vector<std::string> active;
        for (const std::string& layer : layers) {
            if (game.Shown(layer)) {
                active.push_back(layer);
            }
        }
        return active;
    };
    EXPECT_TRUE(shown().empty()) << "under the offline income popup";
    auto& hint = *game.At("Canvas/Overlay/Tooltip").GetComponent<UI::Tooltip::TooltipController>();
    TakeIncome(game);
    EXPECT_EQ(shown(), layers);

    // Idle for two seconds, then a popup comes up by itself; the press that closes it, however
    // late, gives the player the whole idle time again.
    game.Pump(120);
    ASSERT_LT(hint.Delay(), 1.0f);
    game.runtime->ProjectContainer()->Resolve<GameCore::Connectors::AlertConnector>()->ShowAlert("news", "ok", nullptr);
    game.Pump(2);
    EXPECT_TRUE(shown().empty()) << "under the alert";
    game.Pump(120);
    game.Click("Canvas/Popups/AlertPopup/Panel/Button");
    EXPECT_EQ(shown(), layers);
    EXPECT_FLOAT_EQ(hint.Delay(), 2.5f);
    EXPECT_FALSE(hint.IsShowingHint());

    for (const std::string tab : {"Shop", "Upgrades", "Missions", "Referral"}) {
        game.Click("Canvas/BottomPanel/" + tab);
        EXPECT_TRUE(shown().empty()) << tab;
    }
    game.Pump(200);
    EXPECT_FALSE(hint.IsShowingHint());
    game.Click("Canvas/BottomPanel/BlueBox");
    EXPECT_EQ(shown(), layers);
    EXPECT_FLOAT_EQ(hint.Delay(), 2.5f);
    game.Pump(200);
    EXPECT_TRUE(hint.IsShowingHint()) << "idle on the main screen";
    game.Click("Canvas/BottomPanel/Upgrades");
    EXPECT_FALSE(hint.IsShowingHint()) << "the hand goes with the screen";
}

// An advertisement offer reads as one: a video mark and "Watch" on a button of its own colour, and
// no price; every priced button shows the mark of its currency beside the price.
TEST(GameplaySceneTest, AdvertisementOffersSayWatchAndPricedButtonsShowTheirCurrency) {
    using Orvel::Core::State::Data::Currency;
    GameplayRun game;
    const auto config = game.Resolve<Orvel::Core::State::Config::GameConfig>();
    const auto& rows = game.At("Canvas/Upgrades/List/Items").Children();
    // A part of the row's buy button, when there is one and it is not hidden itself.
    auto part = [](const Platform::Engine::GameObject& row, const std::string& name) -> Platform::Engine::GameObject* {
        for (const auto& buy : row.Children()) {
            if (buy->Name() == "Buy") {
                for (const auto& child : buy->Children()) {
                    if (child->Name() == name && child->ActiveSelf()) {
                        return child.get();
                    }
                }
            }
        }
        return nullptr;
    };
    auto text = [](const Platform::Engine::GameObject* object) {
        return object != nullptr ? object->GetComponent<Platform::UI::Text>()->GetText() : std::string("(none)");
    };
    std::size_t i = 0;
    for (const auto& upgrade : config->Upgrades()->GetAll()) {
        SCOPED_TRACE(upgrade->Id());
        ASSERT_LT(i, rows.size());
        const auto& row = *rows[i++];
        const bool ads = upgrade->Currency() == Currency::Ads;
        EXPECT_EQ(part(row, "VideoMark") != nullptr, ads);
        EXPECT_EQ(part(row, "MoneyMark") != nullptr, upgrade->Currency() == Currency::Money);
        EXPECT_EQ(part(row, "GemMark") != nullptr, upgrade->Currency() == Currency::Gems);
        EXPECT_EQ(part(row, "Cost") != nullptr, !ads);
        EXPECT_EQ(text(part(row, ads ? "Label" : "Cost")), ads ? "Watch" : std::to_string(upgrade->Price()));
    }
    EXPECT_EQ(i, rows.size());

    const std::string wheel = "Canvas/Popups/WheelPopup/Panel/ButtonsPanel/";
    EXPECT_EQ(game.TextAt(wheel + "SpinForGemsButton/Price"), std::to_string(config->WheelGemsCost()));
    EXPECT_NE(config->WheelGemsCost(), 0);
    EXPECT_EQ(game.TextAt(wheel + "SpinForAdsButton/Price"), "Watch");
}

TEST(GameplaySceneTest, TheSettingsButtonOpensAPanelOfTheAccountAndTheTwoLinksAndTheSocialBlockLinksThemToo) {
    GameplayRun game;
    TakeIncome(game);
    const std::string panel = "Canvas/Overlay/SettingsPanel";
    EXPECT_FALSE(game.Shown(panel));
    game.Click("Canvas/TopPanel/Settings");
    ASSERT_TRUE(game.Shown(panel));
    game.Click(panel + "/Panel/Channel");
    EXPECT_EQ(Platform::Application::LastOpenedUrl(), "https://www.example.com/orvel/news");
    game.Click(panel + "/Panel/Community");
    EXPECT_EQ(Platform::Application::LastOpenedUrl(), "https://www.example.com/orvel/community");
    game.Click(panel + "/Panel/Close");
    EXPECT_FALSE(game.Shown(panel));

    game.Click("Canvas/TopPanel/Settings");
    game.Click(panel + "/Panel/Account");
    game.Pump(2);
    EXPECT_FALSE(game.Shown(panel));
    EXPECT_TRUE(game.Shown("Canvas/Popups/EmailPopup"));
    game.Click("Canvas/Popups/EmailPopup/Panel/CloseButton");
    game.Pump(2);

    const std::string social = "Canvas/BottomPanel/Area/Social/Links";
    ASSERT_TRUE(game.Shown(social));
    game.Click(social + "/Channel");
    EXPECT_EQ(Platform::Application::LastOpenedUrl(), "https://www.example.com/orvel/news");
    game.Click(social + "/Community");
    EXPECT_EQ(Platform::Application::LastOpenedUrl(), "https://www.example.com/orvel/community");
    // Under the tab screens' lists the block would cover their last rows: it goes with the main screen.
    game.Click("Canvas/BottomPanel/Missions");
    EXPECT_FALSE(game.Shown(social));
    game.Click("Canvas/BottomPanel/BlueBox");
    EXPECT_TRUE(game.Shown(social));
}

TEST(GameplaySceneTest, TheTabButtonsSwitchTheFiveScreensAndTheSimulationRunsOnlyOnTheMainOne) {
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

TEST(GameplaySceneTest, AFailedActionShowsTheNoInternetPopupAndReconnectRunsEveryWaitingActionOnce) {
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

    // Reconnect plays on from the backend's record: the field it holds, and the box it still owes.
    game.backend->Faults().ClearAll();
    const std::size_t states = game.RequestsTo("game/getState").size();
    game.Click(noInternet + "/Panel/Button");
    EXPECT_FALSE(game.Shown(noInternet));
    AwaitRelaunch(game, states);
    ASSERT_TRUE(game.PumpUntil(
        [&] { return game.Resolve<UI::Utils::GameplayViewStorage>()->Miners().Count() == minersAtStart + 1; }));
    game.Pump(30);
    EXPECT_EQ(game.RequestsTo("game/spawnBox").size(), 2u);
    EXPECT_EQ(game.RequestsTo("game/getFreeGem").size(), 1u); // nothing is sent again
    EXPECT_EQ(game.RequestsTo("status").size(), 2u) << "both waiting actions start one launch";
    // The player never left: the seconds of the reload are claimed without the offline popup.
    EXPECT_FALSE(game.Shown("Canvas/Popups/OfflineIncomePopup"));
    EXPECT_EQ(game.RequestsTo("game/getOfflineIncome").size(), 2u);
    EXPECT_TRUE(game.Session()->Working());
}

// The answers a game still awaits when Reconnect starts it again arrive once its scene is gone
// (its screens freed, the proxy kept alive by what waits for the reconnect): they are dropped,
// never folded into the screens that are gone. A sanitizer build reported the fold as a use after
// free within a few rounds.
TEST(GameplaySceneTest, AnswersTheGameStillAwaitedWhenReconnectStartedItAgainAreDropped) {
    GameplayRun game;
    TakeIncome(game);
    const std::string noInternet = "Canvas/Popups/NoInternetPopup";
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        game.backend->Faults().Set("game/buyMiner", *Tools::TestBackend::ParseFault(round % 2 ? "malformed" : "drop"));
        game.backend->Faults().Set("game/swapMiners", *Tools::TestBackend::ParseFault(round % 3 ? "delay:40" : "delay:5"));
        auto proxy = game.Resolve<GameCore::Services::PlayerActionProxy>();
        proxy->BuyMiner(1, Orvel::Core::State::Data::Currency::Money);
        proxy->SwapMiners(0, 1);
        proxy->SwapMiners(2, 3);
        ASSERT_TRUE(game.PumpUntil([&] { return game.Shown(noInternet); }));
        const std::size_t states = game.RequestsTo("game/getState").size();
        game.Click(noInternet + "/Panel/Button");
        for (int i = 0; i < round % 4; ++i) {
            game.runtime->RunFrame(1.0f / 60.0f);
        }
        game.backend->Faults().ClearAll();
        AwaitRelaunch(game, states);
        game.Pump(round % 3);
        if (game.Shown("Canvas/Popups/OfflineIncomePopup")) {
            game.Click("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
        }
        game.Pump(5);
    }
    EXPECT_TRUE(game.Session()->Working());
}

// A game started again by Reconnect replaces the whole scene: its container, its proxy and its
// screens go with it, whatever was still waiting when Reconnect was pressed, and the check each
// scene starts leaves no thread behind. Each one kept grew the game over a soak of reconnects.
TEST(GameplaySceneTest, NothingOfAGameReconnectStartedAgainOutlivesIt) {
    GameplayRun game;
    TakeIncome(game);
    const std::string noInternet = "Canvas/Popups/NoInternetPopup";
    struct Left {
        std::weak_ptr<Platform::Container::DiContainer> container;
        std::weak_ptr<GameCore::Services::PlayerActionProxy> proxy;
        std::weak_ptr<Platform::Engine::GameObject> canvas;
    };
    std::vector<Left> games;
    // The run's channel of modal messages: each scene's popups listen to it while the scene stands.
    auto alerts = game.runtime->ProjectContainer()->Resolve<GameCore::Connectors::AlertConnector>();
    auto listeners = [&alerts] {
        return std::pair{
            dynamic_cast<Utils::Reactive::ReactiveEvent<GameCore::Data::AlertData>&>(alerts->AlertPopupEvent())
                .SubscriberCount(),
            dynamic_cast<Utils::Reactive::ReactiveEvent<GameCore::Data::NoInternetData>&>(alerts->NoInternetPopupEvent())
                .SubscriberCount()};
    };
    const auto listenersOfOneGame = listeners();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        game.backend->Faults().Set("game/buyMiner", *Tools::TestBackend::ParseFault(round % 2 ? "malformed" : "drop"));
        game.backend->Faults().Set("game/swapMiners", *Tools::TestBackend::ParseFault("delay:30"));
        {
            const auto& scene = game.runtime->ActiveScene();
            auto proxy = game.Resolve<GameCore::Services::PlayerActionProxy>();
            Left left{scene.GetContainer(), proxy, {}};
            for (const auto& root : scene.Roots()) {
                if (root->Name() == "Canvas") {
                    left.canvas = root;
                }
            }
            ASSERT_FALSE(left.canvas.expired());
            games.push_back(std::move(left));
            proxy->BuyMiner(1, Orvel::Core::State::Data::Currency::Money);
            proxy->SwapMiners(0, 1);
        }
        ASSERT_TRUE(game.PumpUntil([&] { return game.Shown(noInternet); }));
        const std::size_t states = game.RequestsTo("game/getState").size();
        game.Click(noInternet + "/Panel/Button");
        game.backend->Faults().ClearAll();
        AwaitRelaunch(game, states);
        game.Pump(5);
        if (game.Shown("Canvas/Popups/OfflineIncomePopup")) {
            game.Click("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
        }
    }
    // The delayed swaps of the last games come back meanwhile, and are dropped.
    game.PumpFor(std::chrono::milliseconds(100));
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(games[i].container.expired());
        EXPECT_TRUE(games[i].proxy.expired());
        EXPECT_TRUE(games[i].canvas.expired());
    }
    EXPECT_EQ(listeners(), listenersOfOneGame);
    EXPECT_LE(Platform::Analytics::AppAnalytics::KeptCheckThreads(), 2u);
    EXPECT_TRUE(game.Session()->Working());
}

TEST(GameplaySceneTest, ClosingThePopupThatReplacedTheNoInternetPopupBringsItBackWhileActionsWait) {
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
    const std::size_t states = game.RequestsTo("game/getState").size();
    game.Click(noInternet + "/Panel/Button");
    AwaitRelaunch(game, states);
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
