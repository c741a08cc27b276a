/*
 * Runs the launch scene against the test backend and checks which popup a failed launch raises,
 * what it says and what its button does. SetUp fills the backend, binds the shared objects into
 * the project container and registers the scene builders, so a test sets its faults before it
 * calls LoadScene. Building the scene stores the presenter, which Popup, TextOf and TapButtonOf
 * all go through. Each scene test then runs frames until a popup is active, reads its texts or
 * taps its button, and checks the result. The last test needs no scene and looks only at the
 * localization table.
 */
#include "Assets/Localization/LocalizationFiles.h"
#include "Assets/Scenes/Popups/PreloaderPopupsLayout.h"
#include "Assets/Scenes/PreloaderScene.h"
#include "PopupTestScene.h"
#include "Platform/Application/Application.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Preloader/Constants.h"
#include "Scripts/GameCore/Preloader/Preloader.h"
#include "Tests/Scripts/GameCore/Preloader/RestTestSupport.h"
#include "Tests/Support/Fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>

using namespace GameCore::Preloader;
using namespace PopupTestSupport;
using namespace RestTestSupport;
using GameCore::Connectors::AlertConnector;

namespace {

// The "Preloader" scene as the game builds it (the launch sequence beside the popup system) on
// the test backend, with the engine's own localization and browser call.
class PreloaderSceneAlertsTest : public BackendFixture {
protected:
    // The base SetUp goes first, since the lines after it already use the game, backend and client
    // that come from the base.
    void SetUp() override {
        BackendFixture::SetUp();
        game->Set("getConfig", Tests::Support::ReadFixture("ConfigSummary.json"));
        game->Set("getState", Tests::Support::ReadFixture("GameState.json"));
        // The id is the one platform.DeviceId returns below; with another id the launch would
        // present a device the backend was never given.
        backend->Accounts().AddDevice("device-0001", "token-0001");
        Assets::Localization::LoadTable();

        PreloaderPlatform platform;
        platform.Localize = [](const std::string& key) {
            return Platform::Localization::LocalizationTable::Shared().Localize(key);
        };
        platform.DeviceId = [] { return std::string("device-0001"); };
        // The engine's real call is used here so that a test can read the page back through
        // LastOpenedUrl.
        platform.OpenUrl = [](const std::string& url) { Platform::Application::OpenUrl(url); };
        runtime.ProjectContainer()->BindInstance<SessionData>(std::make_shared<SessionData>());
        runtime.ProjectContainer()->BindInstance<RestAPI>(std::make_shared<RestAPI>(client));
        runtime.ProjectContainer()->BindInstance<AlertConnector>(alerts);
        // The platform is captured by value because the builder runs after SetUp has returned and
        // its local is gone.
        runtime.Scenes().Register(Assets::Scenes::PreloaderSceneName, [this, platform](Platform::Engine::Scene& scene) {
            Assets::Scenes::BuildPreloaderScene(scene, platform);
            presenter = scene.FindAll<UI::Popups::PreloaderPopupSystemSetup>().at(0);
        });
        // The launch ends by loading this scene, and a test needs only its name, so the builder
        // leaves it empty.
        runtime.Scenes().Register("Gameplay", [](Platform::Engine::Scene&) {});
    }

    bool RunFramesUntil(const std::function<bool()>& condition) {
        return Tests::Support::RunFramesUntil(runtime, condition, std::numeric_limits<int>::max(), 0.016f);
    }

    // Valid only once LoadScene has built the Preloader scene, as the presenter is null until
    // then.
    Platform::Engine::GameObject& Popup(const std::string& name) const {
        return ChildAt(presenter->GetGameObject(), name);
    }
    std::string TextOf(const std::string& popup, const std::string& child) const {
        return ChildAt(Popup(popup), child).GetComponent<Platform::UI::Text>()->GetText();
    }
    // Presses and releases the pointer on the centre of the popup's button.
    void TapButtonOf(const std::string& popup) {
        const auto centre = ChildAt(Popup(popup), "Panel/Button").Rect().Position();
        Platform::Input::InputScript().Tap({centre.x, centre.y}).Attach(runtime);
        // Three frames let the scripted press and release both arrive, so callers can check the
        // outcome straight after the tap.
        runtime.RunFrames(3, 0.016f);
    }

    Platform::Engine::Runtime runtime;
    // The test keeps its own reference to the connector bound in the container, so the subscribers
    // can still be counted after the scene has changed.
    std::shared_ptr<AlertConnector> alerts = std::make_shared<AlertConnector>();
    UI::Popups::PreloaderPopupSystemSetup* presenter = nullptr;
};

TEST_F(PreloaderSceneAlertsTest, TheOutdatedAlertsUpgradeButtonOpensTheStorePageAndTheAlertStays) {
    backend->Faults().Set("version", FaultOf("version:1.2.4"));
    runtime.Scenes().LoadScene("Preloader");
    ASSERT_TRUE(RunFramesUntil([&] { return Popup("AlertPopup").ActiveSelf(); }));
    // Expected texts come from the same table the scene reads, so the test pins the key behind
    // each text and not its wording.
    const auto& table = Platform::Localization::LocalizationTable::Shared();
    EXPECT_EQ(TextOf("AlertPopup", "Panel/Text"), table.Localize("alert_outdated"));
    EXPECT_EQ(TextOf("AlertPopup", "Panel/Button/Label"), table.Localize("alert_upgrade"));

    TapButtonOf("AlertPopup");
    EXPECT_EQ(Platform::Application::LastOpenedUrl(), Constants::GooglePlayLink());
    EXPECT_TRUE(Popup("AlertPopup").ActiveSelf());
    EXPECT_EQ(runtime.ActiveScene().Name(), "Preloader");
}

TEST_F(PreloaderSceneAlertsTest, TheServerAlertsButtonQuits) {
    // The status request succeeds here but answers false, which raises the server alert; the
    // reconnect test makes the same request fail with a 500 and gets the other popup.
    backend->Faults().Set("status", FaultOf("false"));
    runtime.Scenes().LoadScene("Preloader");
    ASSERT_TRUE(RunFramesUntil([&] { return Popup("AlertPopup").ActiveSelf(); }));
    const auto& table = Platform::Localization::LocalizationTable::Shared();
    EXPECT_EQ(TextOf("AlertPopup", "Panel/Text"), table.Localize("alert_server"));
    EXPECT_EQ(TextOf("AlertPopup", "Panel/Button/Label"), table.Localize("alert_button_exit"));
    TapButtonOf("AlertPopup");
    EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(PreloaderSceneAlertsTest, TheNoInternetPopupsReconnectRunsTheLaunchAgainUpToGameplay) {
    backend->Faults().Set("status", FaultOf("status:500"));
    runtime.Scenes().LoadScene("Preloader");
    ASSERT_TRUE(RunFramesUntil([&] { return Popup("NoInternetPopup").ActiveSelf(); }));
    // A single request shows that the launch stopped at the failed status and neither went on nor
    // retried by itself.
    EXPECT_EQ(backend->Requests().size(), 1u);

    // The fault has to go before the tap, because the frames run inside TapButtonOf may already
    // repeat the status request.
    backend->Faults().ClearAll();
    TapButtonOf("NoInternetPopup");
    EXPECT_FALSE(Popup("NoInternetPopup").ActiveSelf());
    EXPECT_EQ(presenter->Current(), nullptr);
    ASSERT_TRUE(RunFramesUntil([&] { return runtime.ActiveScene().Name() == "Gameplay"; }));
    // The connector outlives the Preloader scene, so a subscription the scene failed to drop would
    // be counted here.
    EXPECT_EQ(Subscribers(alerts->AlertPopupEvent()), 0u);
}

TEST(LocalizationTableTest, TheGamesTableHoldsEveryKeyTheLaunchAndItsPopupsLookUp) {
    Assets::Localization::LoadTable();
    const auto& table = Platform::Localization::LocalizationTable::Shared();
    for (const char* key : {"alert_server", "alert_button_exit", "alert_outdated", "alert_upgrade", "button-close",
                            "button-reconnect", "text-no-internet", "text-15lvl", "alert_email_confirmation",
                            "button-take-value", "button-take", "button-accept", "button-withdraw", "text-gift",
                            "text-balance", "text-bonus-chip", "text-bonus-flash", "text-bonus-miners",
                            "text-bonus-power"}) {
        // The key is streamed into the message and the check does not stop the loop, so one run
        // names every missing key.
        EXPECT_TRUE(table.Contains(key)) << key;
    }
    EXPECT_EQ(table.Localize("button-take-value", {"1.50K"}), "Take 1.50K");
}

} // namespace
