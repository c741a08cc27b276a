/*
 * Runs the launch sequence against a test backend and checks which requests go out, what the
 * player is shown and what ends up in the session. The sequence asks for status, version, login,
 * configuration and state in that order, then loads the gameplay scene. Tests inject a fault at
 * one step and compare the recorded endpoints to see where the run stopped. A failure ends in an
 * alert, an offline popup or silence, depending on the step and on whether the session says the
 * launch came from play.
 */
#include "Scripts/GameCore/Preloader/Preloader.h"

#include "Platform/Container/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/LogCapture.h"
#include "RestTestSupport.h"
#include "Scripts/GameCore/Preloader/Constants.h"
#include "Tests/Support/Fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace GameCore::Preloader;
using namespace RestTestSupport;
using GameCore::Connectors::AlertConnector;
using GameCore::Data::AlertData;
using GameCore::Data::NoInternetData;

namespace {

// The launch sequence against the test backend, with the platform's hooks and the popups
// recorded instead of shown.
class PreloaderTest : public BackendFixture {
protected:
    // The base fixture goes first, since the backend and client it prepares are used below. By
    // default a run succeeds: both game answers come from fixtures and the device is known to the
    // backend, so tests only add what should go wrong.
    void SetUp() override {
        BackendFixture::SetUp();
        game->Set("getConfig", Tests::Support::ReadFixture("ConfigSummary.json"));
        game->Set("getState", Tests::Support::ReadFixture("GameState.json"));
        // The device id must match the one the platform hook returns below, as the login turns it
        // into token-0001.
        backend->Accounts().AddDevice("device-0001", "token-0001");

        session = std::make_shared<SessionData>();
        alerts = std::make_shared<AlertConnector>();
        alertHandle = alerts->AlertPopupEvent().Subscribe([this](const AlertData& data) { shownAlerts.push_back(data); });
        offlineHandle = alerts->NoInternetPopupEvent().Subscribe(
            [this](const NoInternetData& data) { shownOffline.push_back(data); });

        PreloaderPlatform platform;
        // The brackets mark text that went through localisation, so an expected "[alert_server]"
        // proves that the key was looked up and not shown raw.
        platform.Localize = [](const std::string& key) { return "[" + key + "]"; };
        platform.DeviceId = [] { return std::string("device-0001"); };
        platform.LoadScene = [this](const std::string& scene) { loadedScenes.push_back(scene); };
        platform.OpenUrl = [this](const std::string& url) { openedUrls.push_back(url); };
        platform.Quit = [this] { ++quits; };
        preloader = std::make_shared<Preloader>(platform);
        // Setup has to run before Awake, because the sequence needs the session, the API and the
        // alerts. Outside the scene test nothing injects them, so it is called by hand.
        preloader->Setup(session, std::make_shared<RestAPI>(client), alerts);
    }

    // Starts a run and lets the frame loop go on until the sequence's task has ended.
    void RunSequence(const std::function<void()>& start) {
        start();
        Tests::Support::WaitForTasksToEnd();
    }

    // Calls Awake directly in place of an engine. Several tests launch the same preloader
    // repeatedly, so a run must leave nothing behind that blocks the next.
    void Launch() {
        RunSequence([this] { preloader->Awake(); });
    }

    std::vector<std::string> Endpoints() const {
        std::vector<std::string> names;
        for (const auto& request : backend->Requests()) {
            names.push_back(request.Endpoint);
        }
        return names;
    }

    // Checks that a failed run left no trace. The token must be missing even when the login itself
    // succeeded and a later step failed, so the session may not be left half filled.
    void ExpectSilentEnd() const {
        EXPECT_TRUE(loadedScenes.empty());
        EXPECT_TRUE(shownAlerts.empty());
        EXPECT_TRUE(shownOffline.empty());
        EXPECT_EQ(session->Token(), std::nullopt);
        EXPECT_EQ(session->GameConfig(), nullptr);
        EXPECT_EQ(session->GameState(), nullptr);
    }

    // The endpoints of a complete device launch, in order. A launch with a restored token leaves
    // out user/login.
    const std::vector<std::string> FullRun = {"status", "version", "user/login", "game/getConfig", "game/getState"};

    std::shared_ptr<SessionData> session;
    std::shared_ptr<AlertConnector> alerts;
    Common::Utils::DisposablePtr alertHandle;
    Common::Utils::DisposablePtr offlineHandle;
    std::shared_ptr<Preloader> preloader;
    std::vector<AlertData> shownAlerts;
    std::vector<NoInternetData> shownOffline;
    std::vector<std::string> loadedScenes;
    std::vector<std::string> openedUrls;
    int quits = 0;
};

} // namespace

TEST_F(PreloaderTest, ASuccessfulRunFillsTheSessionAndLoadsGameplay) {
    Launch();
    EXPECT_EQ(Endpoints(), FullRun);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"Gameplay"});
    EXPECT_EQ(session->Token(), "token-0001");
    EXPECT_EQ(session->Email(), std::nullopt);
    ASSERT_NE(session->GameConfig(), nullptr);
    EXPECT_EQ(session->GameConfig()->FreeGems(), 5);
    ASSERT_NE(session->GameState(), nullptr);
    EXPECT_EQ(session->GameState()->Time, 639339264000000000);
    // The working mark must be off again once the run is over.
    EXPECT_FALSE(session->Working());
    EXPECT_TRUE(shownAlerts.empty());
    EXPECT_TRUE(shownOffline.empty());
}

TEST_F(PreloaderTest, TheAccountsEmailReachesTheSession) {
    // Gives the device's account an email address; without this the session's email stays empty,
    // as the test above expects.
    backend->Accounts().Register("token-0001", "player@example.com", "pw");
    Launch();
    EXPECT_EQ(session->Email(), "player@example.com");
}

TEST_F(PreloaderTest, AnUnreachableBackendShowsNoInternetAndReconnectStartsAgainFromStatus) {
    backend->Faults().Set("status", FaultOf("status:500"));
    Launch();
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"status"});
    ASSERT_EQ(shownOffline.size(), 1u);
    EXPECT_TRUE(loadedScenes.empty());

    // Without clearing the fault the second run would fail as well, and without clearing the
    // requests the first run's status call would be counted with it.
    backend->Faults().ClearAll();
    backend->ClearRequests();
    // The action is copied out before the list is cleared, since clearing destroys the popup data
    // that holds it.
    const auto reconnect = shownOffline[0].ReconnectAction();
    shownOffline.clear();
    RunSequence(reconnect);
    EXPECT_EQ(Endpoints(), FullRun);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"Gameplay"});
}

TEST_F(PreloaderTest, ABackendThatIsDownShowsTheServerAlertWhoseButtonQuits) {
    // Here the backend does answer, but with false. That leads to the server alert, while an error
    // status for the same request leads to the offline popup.
    backend->Faults().Set("status", FaultOf("false"));
    Launch();
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"status"});
    ASSERT_EQ(shownAlerts.size(), 1u);
    EXPECT_EQ(shownAlerts[0].Text(), "[alert_server]");
    EXPECT_EQ(shownAlerts[0].ButtonLabel(), "[alert_button_exit]");
    ASSERT_TRUE(shownAlerts[0].ButtonAction());
    shownAlerts[0].ButtonAction()();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(PreloaderTest, AnyOtherVersionShowsTheOutdatedAlertWhoseButtonOpensTheStore) {
    // The version must match exactly. The cases cover a lower number, a longer one that begins
    // with 1.2.5, and 1.2.5 followed by a space or a tab, so neither prefix matching nor trimming
    // will do. A null answer also counts as outdated.
    for (const char* fault : {"version:1.2.4", "version:1.2.50", "version:1.2.5 ", "version:1.2.5\t", "null"}) {
        SCOPED_TRACE(fault);
        shownAlerts.clear();
        openedUrls.clear();
        backend->ClearRequests();
        backend->Faults().Set("version", FaultOf(fault));
        Launch();
        EXPECT_EQ(Endpoints(), (std::vector<std::string>{"status", "version"}));
        ASSERT_EQ(shownAlerts.size(), 1u);
        EXPECT_EQ(shownAlerts[0].Text(), "[alert_outdated]");
        EXPECT_EQ(shownAlerts[0].ButtonLabel(), "[alert_upgrade]");
        shownAlerts[0].ButtonAction()();
        EXPECT_EQ(openedUrls, std::vector<std::string>{Constants::GooglePlayLink()});
        EXPECT_EQ(quits, 0);
        EXPECT_TRUE(loadedScenes.empty());
    }
}

TEST_F(PreloaderTest, AFailedVersionCheckGoesOnToTheLogin) {
    // These faults give no usable version, and the check is then skipped rather than blocking the
    // player. A null answer is different: it is treated as another version and stops the run.
    for (const char* fault : {"status:500", "drop", "malformed"}) {
        SCOPED_TRACE(fault);
        loadedScenes.clear();
        backend->ClearRequests();
        backend->Faults().Set("version", FaultOf(fault));
        Launch();
        EXPECT_EQ(Endpoints(), FullRun);
        EXPECT_EQ(loadedScenes, std::vector<std::string>{"Gameplay"});
        EXPECT_TRUE(shownOffline.empty());
    }
}

TEST_F(PreloaderTest, AFailedOrEmptyLoginConfigurationOrStateEndsSilently) {
    struct Case {
        const char* endpoint;
        const char* fault;
        std::size_t requests;
    };
    // The number is the failing step's place in the full run: login is the third request,
    // configuration the fourth and state the fifth. A higher count would mean that the sequence
    // went on after the failure.
    const Case cases[] = {
        {"user/login", "status:500", 3},     {"user/login", "null", 3},     {"user/login", "malformed", 3},
        {"game/getConfig", "status:404", 4}, {"game/getConfig", "null", 4}, {"game/getConfig", "empty", 4},
        {"game/getState", "status:500", 5},  {"game/getState", "null", 5},  {"game/getState", "drop", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endpoint) + " " + c.fault);
        backend->ClearRequests();
        // A fault left from the previous case would stop the run at an earlier step and spoil the
        // count.
        backend->Faults().ClearAll();
        backend->Faults().Set(c.endpoint, FaultOf(c.fault));
        Launch();
        EXPECT_EQ(Endpoints().size(), c.requests);
        ExpectSilentEnd();
    }
}

// Started again from play (after a lost request, or for a restored account) the game must come
// back to play: a failed step offers Reconnect, which runs the sequence again.
TEST_F(PreloaderTest, ARelaunchFromPlayWhoseLoginConfigurationOrStateFailsShowsNoInternetAndReconnectRetries) {
    using Reason = SessionData::LaunchReason;
    struct Case {
        Reason launch;
        const char* endpoint;
        const char* fault;
    };
    const Case cases[] = {
        {Reason::Reconnect, "user/login", "status:500"},  {Reason::Reconnect, "game/getConfig", "null"},
        {Reason::Reconnect, "game/getState", "drop"},     {Reason::Restore, "game/getConfig", "status:404"},
        {Reason::Restore, "game/getState", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endpoint) + " " + c.fault);
        const bool restored = c.launch == Reason::Restore;
        // The previous case ended with a successful reconnect that filled the session, so it is
        // emptied before the next one.
        session->Setup(std::nullopt, std::nullopt, nullptr, nullptr);
        if (restored) {
            // A token marked as restored replaces the device login, which is why no restore case
            // puts its fault on user/login.
            session->SetToken(std::string("token-0001"));
            session->SetTokenRestored(true);
        }
        // The launch reason is what turns the silent end of a first start into an offline popup
        // with Reconnect.
        session->SetLaunch(c.launch);
        shownOffline.clear();
        loadedScenes.clear();
        backend->ClearRequests();
        backend->Faults().ClearAll();
        backend->Faults().Set(c.endpoint, FaultOf(c.fault));
        Launch();
        EXPECT_TRUE(loadedScenes.empty());
        EXPECT_TRUE(shownAlerts.empty());
        ASSERT_EQ(shownOffline.size(), 1u);

        backend->Faults().ClearAll();
        backend->ClearRequests();
        const auto reconnect = shownOffline[0].ReconnectAction();
        RunSequence(reconnect);
        // Reconnect must keep to the same kind of launch: a restored session again skips the
        // login, while the other logs the device in once more.
        const std::vector<std::string> expected =
            restored ? std::vector<std::string>{"status", "version", "game/getConfig", "game/getState"} : FullRun;
        EXPECT_EQ(Endpoints(), expected);
        EXPECT_EQ(loadedScenes, std::vector<std::string>{"Gameplay"});
        EXPECT_EQ(session->Token(), "token-0001");
    }
}

// The backend need not move the device to a restored account: a device login would load the
// device's own player again.
TEST_F(PreloaderTest, ARestoredTokenIsKeptAndItsStateLoadedUnderItWithoutADeviceLogin) {
    // This differs from the device's own token-0001, so finding it in the session afterwards shows
    // that no login replaced it.
    session->SetToken(std::string("token-restored"));
    session->SetTokenRestored(true);
    session->SetEmail(std::string("r@x.io"));
    session->SetLaunch(SessionData::LaunchReason::Restore);
    Launch();
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"status", "version", "game/getConfig", "game/getState"}));
    for (const auto& request : backend->Requests()) {
        // rfind with position 0 tests whether the endpoint begins with "game/". Only those
        // requests must carry the token; status and version are not checked for it.
        if (request.Endpoint.rfind("game/", 0) == 0) {
            EXPECT_NE(request.Target.find("token-restored"), std::string::npos) << request.Target;
        }
    }
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"Gameplay"});
    EXPECT_EQ(session->Token(), "token-restored");
    EXPECT_EQ(session->Email(), "r@x.io");
    ASSERT_NE(session->GameState(), nullptr);
}

TEST_F(PreloaderTest, AConfigurationTheMappingRejectsEndsSilentlyWithAnErrorInTheLog) {
    // An empty object is readable JSON but lacks what the mapping needs. The request itself
    // succeeds, the run stops before asking for the state, and the cause has to appear in the log.
    game->Set("getConfig", "{}");
    Platform::LogCapture capture;
    Launch();
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"status", "version", "user/login", "game/getConfig"}));
    ExpectSilentEnd();
    bool logged = false;
    for (const auto& line : capture.Lines()) {
        // Both words must occur in the same line, so an unrelated error does not satisfy the
        // check.
        logged = logged || (line.find("[error]") != std::string::npos && line.find("configuration") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

TEST_F(PreloaderTest, APreloaderDestroyedMidRunStopsThere) {
    // The delay keeps the first request open while the preloader is destroyed, so its answer
    // arrives when there is no preloader to continue the run.
    backend->Faults().Set("status", FaultOf("delay:200"));
    preloader->Awake();
    Platform::Tasks::MainThread::Instance().RunPhase();
    preloader.reset();
    // Long enough for the delayed answer to arrive and be read, which must start nothing.
    Platform::Tasks::MainThread::Instance().WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(600));
    // One more phase gives a continuation that became ready during the wait its chance to run
    // before the checks.
    Platform::Tasks::MainThread::Instance().RunPhase();
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"status"});
    EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(PreloaderTest, NeitherTheTokenNorTheDeviceIdReachTheLog) {
    Platform::LogCapture capture;
    Launch();
    // Makes sure the run went all the way through; a run that stopped early might log too little
    // for the search to mean anything.
    ASSERT_EQ(loadedScenes.size(), 1u);
    for (const auto& line : capture.Lines()) {
        // The device id and the token both end in 0001, so one search covers them both.
        EXPECT_EQ(line.find("0001"), std::string::npos) << line;
    }
}

TEST_F(PreloaderTest, InThePreloaderSceneTheSequenceStartsOnWakeAndEndsInGameplay) {
    Platform::Engine::Runtime runtime;
    PreloaderPlatform platform;
    platform.Localize = [](const std::string& key) { return key; };
    platform.DeviceId = [] { return std::string("device-0001"); };
    auto api = std::make_shared<RestAPI>(client);
    runtime.Scenes().Register("Preloader", [&](Platform::Engine::Scene& scene) {
        // The platform sets no scene loader here, so the engine defaults have to supply the one
        // that leads to Gameplay.
        scene.CreateRoot("Preloader").AddComponent<Preloader>(platform.WithEngineDefaults());
    });
    // An empty scene is enough, as the test only needs a target by that name to become active.
    runtime.Scenes().Register("Gameplay", [](Platform::Engine::Scene&) {});
    // The run-wide single instances, which the scene's container hands to Setup.
    runtime.ProjectContainer()->BindInstance<SessionData>(session);
    runtime.ProjectContainer()->BindInstance<RestAPI>(api);
    runtime.ProjectContainer()->BindInstance<AlertConnector>(alerts);

    // The bindings above must be in place by now, because loading creates the component that
    // receives them and starts the sequence.
    runtime.Scenes().LoadScene("Preloader");
    EXPECT_EQ(Endpoints().size(), 0u); // the first request is sent, not yet answered
    // The sequence advances only while frames run, so the test keeps stepping the runtime until
    // the scene changes.
    Tests::Support::RunFramesUntil(
        runtime, [&runtime] { return runtime.ActiveScene().Name() == "Gameplay"; }, "the gameplay scene", 0.016f);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Gameplay");
    EXPECT_EQ(Endpoints(), FullRun);
    EXPECT_EQ(session->Token(), "token-0001");
}
