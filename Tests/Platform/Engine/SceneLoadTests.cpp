/*
 * Loads scenes by name and checks the order of what happens, by letting installers, an injected
 * service and components write to one shared journal. The run-wide container holds the session and
 * the journal, and a scene's container falls back to it, so a connector bound in a scene can be
 * made from run-wide parts. Outside a frame a load takes effect within the call; during a frame it
 * waits for the end of that frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Container/InstallerBase.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Template.h"
#include "Platform/Log/LogCapture.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Engine;
using Platform::Container::Lifetime;
using EngineTests::Recorder;
using ::testing::ElementsAre;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// A run-wide service and a scene service made from it.
struct Session {
    std::string token = "run-wide";
};
// Bound per scene but made from two run-wide instances; its line in the journal marks when the
// container builds it.
struct FieldConnector {
    using Dependencies = Common::DI::Inject<Session, Journal>;
    FieldConnector(std::shared_ptr<Session> session, std::shared_ptr<Journal> journal) : session(std::move(session)) {
        journal->lines.push_back("connector made");
    }
    std::shared_ptr<Session> session;
};

class SceneInstaller : public Platform::Container::InstallerBase {
public:
    explicit SceneInstaller(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

protected:
    void InstallBindings() override {
        _journal->lines.push_back("install");
        Container().Bind<FieldConnector>(Lifetime::Single);
    }

private:
    std::shared_ptr<Journal> _journal;
};

class PanelSetup : public Recorder {
public:
    using SetupDependencies = Common::DI::Inject<FieldConnector>;
    PanelSetup(std::vector<std::string>& journal) : Recorder(journal, "panel") {}
    void Setup(std::shared_ptr<FieldConnector> connector) {
        // Noted before the move below, which leaves the parameter empty. The token in the line
        // shows that the session came through the connector.
        Note("Setup " + connector->session->token);
        _connector = std::move(connector);
    }

private:
    std::shared_ptr<FieldConnector> _connector;
};

class SceneLoadTest : public ::testing::Test {
protected:
    SceneLoadTest() {
        runtime.ProjectContainer()->BindInstance<Session>(std::make_shared<Session>());
        runtime.ProjectContainer()->BindInstance<Journal>(journal);
        runtime.Scenes().Register("Gameplay", [this](Scene& scene) {
            journal->lines.push_back("build");
            scene.AddInstaller(std::make_shared<SceneInstaller>(journal));
            GameObject& root = scene.CreateRoot("panel");
            root.AddComponent<PanelSetup>(journal->lines);
            GameObject& popup = root.CreateChild("popup");
            // Switched off before the recorder is added, so the popup never wakes and leaves no
            // line in the expected lists.
            popup.SetActive(false);
            popup.AddComponent<Recorder>(journal->lines, "popup");
        });
        runtime.Scenes().Register("Preloader", [this](Scene& scene) {
            scene.CreateRoot("loader").AddComponent<Recorder>(journal->lines, "loader");
        });
    }
    EngineTests::QuietLog quiet;
    // Declared before the runtime and so destroyed after it, which leaves the journal in place
    // while the runtime is torn down.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Runtime runtime;
};

TEST_F(SceneLoadTest, InstallersThenSetupThenWakeThenStartThenUpdates) {
    runtime.Scenes().LoadScene("Gameplay");
    runtime.RunFrame(0.016f);
    runtime.RunFrame(0.016f);
    // Start appears in the first frame only, while Update and LateUpdate come once per frame; the
    // lines up to OnEnable are written by the load.
    EXPECT_THAT(journal->lines,
                ElementsAre("build", "install", "connector made", "panel.Setup run-wide", "panel.Awake", "panel.OnEnable",
                            "panel.Start", "panel.Update", "panel.LateUpdate", "panel.Update", "panel.LateUpdate"));
    EXPECT_EQ(runtime.ActiveScene().Name(), "Gameplay");
}

TEST_F(SceneLoadTest, LoadingAnotherSceneDestroysTheOldOneAtTheEndOfTheFrame) {
    runtime.Scenes().LoadScene("Gameplay");
    GameObject& kept = runtime.PersistentScene().CreateRoot("context");
    kept.AddComponent<Recorder>(journal->lines, "context");
    Ref<GameObject> panel(*runtime.ActiveScene().Find("panel"));
    // This frame gets Start out of the way, so the cleared journal then holds the lines of the
    // switching frame alone.
    runtime.RunFrame(0.016f);
    journal->lines.clear();

    runtime.AddHook(FramePhase::Update, [&](const FrameClock&) {
        // Keeps the hook from asking again in a frame where Preloader is already active.
        if (runtime.ActiveScene().Name() == "Gameplay") {
            runtime.Scenes().LoadScene("Preloader");
        }
    });
    runtime.RunFrame(0.016f);
    // The load is asked for during Update, yet the old scene still gets its LateUpdate before it
    // is destroyed. The loader wakes after that and has no Start yet, as that waits for the next
    // frame. The context has no OnDisable, because the persistent scene isn't replaced.
    EXPECT_THAT(journal->lines, ElementsAre("panel.Update", "context.Update", "panel.LateUpdate", "context.LateUpdate",
                                            "panel.OnDisable", "panel.OnDestroy", "loader.Awake", "loader.OnEnable"));
    EXPECT_FALSE(panel);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Preloader");
    EXPECT_EQ(runtime.PersistentScene().Roots().size(), 1u);
    EXPECT_THROW(runtime.Scenes().LoadScene("Missing"), std::invalid_argument);
}

TEST_F(SceneLoadTest, SceneContainerFallsBackToTheRunWideOne) {
    runtime.Scenes().LoadScene("Gameplay");
    auto& container = *runtime.ActiveScene().GetContainer();
    EXPECT_EQ(container.Parent(), runtime.ProjectContainer());
    EXPECT_EQ(container.Resolve<Session>(), runtime.ProjectContainer()->Resolve<Session>());
    // The fallback goes one way: what a scene binds isn't visible from the run-wide container.
    EXPECT_FALSE(runtime.ProjectContainer()->HasBinding<FieldConnector>());
}

TEST_F(SceneLoadTest, TemplateCopiesAreInjectedFromTheirScene) {
    runtime.Scenes().LoadScene("Gameplay");
    journal->lines.clear();
    Template<PanelSetup> panelTemplate([&](GameObject& parent) -> PanelSetup& {
        return parent.CreateChild("copy").AddComponent<PanelSetup>(journal->lines);
    });
    panelTemplate.Instantiate(*runtime.ActiveScene().Find("panel"));
    // A copy made after the load still gets Setup before Awake. No connector line appears, because
    // the Single binding hands out the one made during the load.
    EXPECT_THAT(journal->lines, ElementsAre("panel.Setup run-wide", "panel.Awake", "panel.OnEnable"));
}

// A behaviour of the scene that is also one of its installers.
class InstallingBehaviour : public Recorder, public Platform::Container::InstallerBase {
public:
    explicit InstallingBehaviour(std::vector<std::string>& journal) : Recorder(journal, "installer") {}

protected:
    void InstallBindings() override {
        Note("install");
        Container().Bind<FieldConnector>(Lifetime::Single);
    }
};

TEST_F(SceneLoadTest, ABehaviourAddedAsAnInstallerInstallsBeforeTheSceneIsSetUpAndWakes) {
    runtime.Scenes().Register("Installed", [this](Scene& scene) {
        GameObject& root = scene.CreateRoot("installer");
        auto& installer = scene.AddInstallerComponent<InstallingBehaviour>(root, journal->lines);
        EXPECT_EQ(root.GetComponent<InstallingBehaviour>(), &installer);
        ASSERT_EQ(scene.Installers().size(), 1u);
        // The cast matters because InstallerBase is the second base class, so a pointer to it can
        // differ from the address of the whole object.
        EXPECT_EQ(scene.Installers()[0].get(), static_cast<Platform::Container::InstallerBase*>(&installer));
        scene.CreateRoot("panel").AddComponent<PanelSetup>(journal->lines);
    });
    runtime.Scenes().LoadScene("Installed");
    // Setup runs over the whole scene before any Awake: the panel is set up before the installer,
    // though created first, wakes.
    EXPECT_THAT(journal->lines, ElementsAre("installer.install", "connector made", "panel.Setup run-wide",
                                            "installer.Awake", "installer.OnEnable", "panel.Awake", "panel.OnEnable"));
}

class FailingSetup : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<FieldConnector>;
    void Setup(std::shared_ptr<FieldConnector>) { throw std::runtime_error("setup failed"); }
};

TEST_F(SceneLoadTest, AFailingSetupIsLoggedAndTheOthersStillRun) {
    Platform::LogCapture capture;
    runtime.Scenes().Register("Broken", [this](Scene& scene) {
        scene.AddInstaller(std::make_shared<SceneInstaller>(journal));
        // Created first, so a setup pass in creation order that stopped at the throw would never
        // reach the good one.
        scene.CreateRoot("bad").AddComponent<FailingSetup>();
        scene.CreateRoot("good").AddComponent<PanelSetup>(journal->lines);
    });
    runtime.Scenes().LoadScene("Broken");
    EXPECT_TRUE(capture.Contains("setup failed"));
    EXPECT_THAT(journal->lines, ::testing::Contains("panel.Setup run-wide"));
}

} // namespace
