/*
 * Checks how the game is wired together, at three depths. First the adapter alone is driven over
 * bare containers; then a launcher installs the game into a child container whose parent holds the
 * run-wide objects; last a whole runtime is brought up with a project installer and named scenes,
 * and frames are run. Most checks resolve a type twice and compare pointers, since equal pointers
 * mean a single instance and different ones a new object per request. The two fixtures share the
 * process's main-thread queue and reset it when they end.
 */
#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Platform/Container/DiContainer.h"
#include "Platform/Container/ResolutionException.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"
#include "Scripts/GameCore/Commands/OrvelsCommandProcessor.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Connectors/BalanceConnector.h"
#include "Scripts/GameCore/Connectors/BonusConnector.h"
#include "Scripts/GameCore/Connectors/EmailConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/GameCore/Connectors/MinerFieldConnector.h"
#include "Scripts/GameCore/Connectors/MinerShopConnector.h"
#include "Scripts/GameCore/Connectors/MissionsConnector.h"
#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"
#include "Scripts/GameCore/Connectors/PlayerBoxConnector.h"
#include "Scripts/GameCore/Connectors/PlayerConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Connectors/PurchaseConnector.h"
#include "Scripts/GameCore/Connectors/ReferralConnector.h"
#include "Scripts/GameCore/Connectors/RelocateConnector.h"
#include "Scripts/GameCore/Connectors/UpgradesConnector.h"
#include "Scripts/GameCore/Connectors/WheelConnector.h"
#include "Scripts/GameCore/Launcher.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/ProjectInstaller.h"
#include "Scripts/GameCore/Services/PurchaseLedger.h"
#include "Scripts/GameCore/ServiceContainerAdapter.h"
#include "Scripts/GameCore/Services/GameLoop.h"
#include "Scripts/GameCore/Services/GameStateApplier.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Scripts/GameCore/StartUp.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GameCore::Preloader::SessionData;
using GameCore::ServiceContainerAdapter;
using Platform::Container::DiContainer;

// The virtual destructor makes the type polymorphic, which the dynamic_cast checks on resolved
// shapes need.
struct IShape {
    virtual ~IShape() = default;
};
struct Square : IShape {};
struct Circle : IShape {};
// Told apart by address: the tests compare the shared pointers, not the value inside.
struct Counter {
    int value = 0;
};

// Settings that satisfy the REST client's constructor. No test here depends on an answer from this
// backend.
GameCore::Preloader::RestClientSettings UnusedBackend() {
    GameCore::Preloader::RestClientSettings settings;
    settings.BaseUrl = "http://127.0.0.1:9/";
    return settings;
}

TEST(ServiceContainerAdapterTest, RegistrationsBecomeContainerBindingsWithTheirLifetimes) {
    auto root = DiContainer::CreateRoot();
    auto scene = root->CreateChild();
    // Bound after the child was created and still found through it further down, so the parent is
    // consulted when something is resolved, not copied when the child is made.
    root->BindInstance<SessionData>(std::make_shared<SessionData>());
    ServiceContainerAdapter adapter(scene);
    // One object plays both roles: what is registered through the collection is resolved through
    // the same adapter.
    EXPECT_EQ(&adapter.GetServiceCollection(), &adapter);
    EXPECT_EQ(&adapter.GetServiceProvider(), &adapter);

    adapter.Register<IShape, Square>(Common::DI::CollectionItem);
    adapter.Register<IShape, Circle>(Common::DI::CollectionItem);
    // Registered as itself, not as an IShape, so the collection of shapes below still has two
    // entries and not three.
    adapter.Register<Square>();
    adapter.RegisterSingleton<Circle>();
    const auto first = std::make_shared<Counter>();
    adapter.RegisterInstance<Counter>(first, Common::DI::CollectionItem);
    adapter.Verify();

    // The order of the result is the order of registration: Square at index 0, Circle at index 1.
    // The size is asserted first because the next lines index into the vector.
    const auto shapes = adapter.ResolveAll<IShape>();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NE(dynamic_cast<Square*>(shapes[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Circle*>(shapes[1].get()), nullptr);
    // Both temporaries live until the whole comparison ends, so the second object cannot reuse the
    // first one's address and look equal by chance.
    EXPECT_NE(adapter.Resolve<Square>(), adapter.Resolve<Square>());
    EXPECT_EQ(adapter.Resolve<Circle>(), adapter.Resolve<Circle>());
    // The collection flag given at registration does not stop a single resolve from finding the
    // instance.
    EXPECT_EQ(adapter.Resolve<Counter>(), first);
    // The bindings are the scene container's own, and what it lacks comes from its parent.
    EXPECT_EQ(scene->Resolve<Circle>(), adapter.Resolve<Circle>());
    // Registrations go into the child only; the parent must not gain them, or one scene's objects
    // would outlive it in the run-wide container.
    EXPECT_FALSE(root->HasBinding<Circle>());
    EXPECT_EQ(adapter.Resolve<SessionData>(), root->Resolve<SessionData>());
    // Neither the child nor its parent binds this type, and the failed lookup throws instead of
    // giving back a null pointer.
    EXPECT_THROW(adapter.Resolve<std::string>(), Platform::Container::ResolutionException);
}

TEST(ServiceContainerAdapterTest, AnInstanceBindsTheSameWayWhateverTheCollectionFlag) {
    // A fresh container is made on each pass, so the second pass starts empty and its list is
    // again {a, b} rather than four entries.
    for (const bool collectionItem : {false, true}) {
        SCOPED_TRACE(collectionItem);
        auto container = DiContainer::CreateRoot();
        ServiceContainerAdapter adapter(container);
        const auto a = std::make_shared<Counter>();
        const auto b = std::make_shared<Counter>();
        adapter.RegisterInstance<Counter>(a, collectionItem);
        // The single resolve is checked while one binding exists. Once b is added the test asks
        // for the whole collection instead, where a keeps its place ahead of b.
        EXPECT_EQ(adapter.Resolve<Counter>(), a);
        adapter.RegisterInstance<Counter>(b, collectionItem);
        EXPECT_EQ(adapter.ResolveAll<Counter>(), (std::vector<std::shared_ptr<Counter>>{a, b}));
    }
}

// The gameplay scene's container under a run-wide one holding the run-wide objects.
class LauncherTest : public ::testing::Test {
protected:
    // The run-wide objects go into the root and the resource lookup into the child, so what the
    // launcher installs in the child must find the rest through its parent.
    LauncherTest() {
        Platform::Log::SetConsoleEnabled(false);
        root->BindInstance<SessionData>(session);
        root->BindInstance<GameCore::Preloader::RestAPI>(std::make_shared<GameCore::Preloader::RestAPI>(
            std::make_shared<GameCore::Preloader::RestClient>(UnusedBackend())));
        root->BindInstance<GameCore::Connectors::AlertConnector>(std::make_shared<GameCore::Connectors::AlertConnector>());
        root->BindInstance<GameCore::Services::PurchaseLedger>(std::make_shared<GameCore::Services::PurchaseLedger>());
        // The scene's other installer binds the resource lookup.
        scene->BindInstance<UI::Utils::IResourceHelper>(std::make_shared<ConnectorTests::FakeResourceHelper>());
    }
    // The main-thread queue is one object for the whole process, so work left over from one test
    // has to be cleared before the next begins. This body runs while the containers still exist.
    ~LauncherTest() override { Platform::Tasks::MainThread::Instance().Reset(); }

    // The comma fold runs the check for each type in the pack, so one call covers a whole list of
    // connectors.
    template <typename... Connectors>
    void ExpectSingle() {
        (ExpectOneObject<Connectors>(), ...);
    }
    template <typename T>
    void ExpectOneObject() {
        // The type name is added to the message because every failure would otherwise point at
        // this same line.
        EXPECT_EQ(scene->Resolve<T>(), scene->Resolve<T>()) << typeid(T).name();
    }

    // Declared ahead of the child because members are initialised in declaration order and the
    // child is created from this one.
    std::shared_ptr<DiContainer> root = DiContainer::CreateRoot();
    std::shared_ptr<DiContainer> scene = root->CreateChild();
    std::shared_ptr<SessionData> session = std::make_shared<SessionData>();
};

TEST_F(LauncherTest, InstallsTheGameAndTheShellIntoTheSceneContainer) {
    auto launcher = std::make_unique<GameCore::Launcher>(std::make_shared<ServiceContainerAdapter>(scene),
                                                         Tests::Support::RulesConfig());
    const auto loop = launcher->GameLoop();
    EXPECT_EQ(launcher->GameLoop(), loop);

    using GameCore::Services::GameStateApplier;
    // The applier is made anew for each request, unlike the loop above.
    EXPECT_NE(scene->Resolve<GameStateApplier>(), scene->Resolve<GameStateApplier>());
    const auto processors = scene->ResolveAll<Orvel::Core::Commands::Base::IGameCommandProcessor>();
    // The last two entries are the processors checked by type below, at indexes 6 and 7, so six
    // others were registered before them. A processor added or moved in the installation changes
    // these numbers.
    ASSERT_EQ(processors.size(), 8u);
    EXPECT_NE(dynamic_cast<GameCore::Commands::AddMinerCommandProcessor*>(processors[6].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameCore::Commands::OrvelsCommandProcessor*>(processors[7].get()), nullptr);
    // Indexes 0 to 5 are checked only for being present, not for their type.
    for (const auto& processor : processors) {
        EXPECT_NE(processor, nullptr);
    }
    EXPECT_EQ(scene->Resolve<GameCore::Services::PlayerActionProxy>(),
              scene->Resolve<GameCore::Services::PlayerActionProxy>());
    EXPECT_EQ(scene->Resolve<GameCore::Services::TimerService>(), scene->Resolve<GameCore::Services::TimerService>());
    ExpectSingle<GameCore::Connectors::PlayerConnector, GameCore::Connectors::PlayerBoxConnector,
                 GameCore::Connectors::MinerFieldConnector, GameCore::Connectors::RelocateConnector,
                 GameCore::Connectors::BalanceConnector, GameCore::Connectors::FreeGemConnector,
                 GameCore::Connectors::WheelConnector, GameCore::Connectors::OfflineIncomeConnector,
                 GameCore::Connectors::UpgradesConnector, GameCore::Connectors::MissionsConnector,
                 GameCore::Connectors::MinerShopConnector, GameCore::Connectors::BonusConnector,
                 GameCore::Connectors::ReferralConnector, GameCore::Connectors::PopupsConnector,
                 GameCore::Connectors::PurchaseConnector, GameCore::Connectors::AdsConnector,
                 GameCore::Connectors::EmailConnector>();
    // The game loop belongs to the scene, so the run-wide container must not know it.
    EXPECT_FALSE(root->HasBinding<GameCore::Services::GameLoop>());

    // The bindings keep working once the launcher and its adapter are gone.
    launcher.reset();
    EXPECT_EQ(scene->Resolve<GameCore::Services::GameLoop>(), loop);
    EXPECT_NE(scene->Resolve<GameStateApplier>(), nullptr);
}

TEST_F(LauncherTest, SingleInstancesAreMadeOnFirstResolutionOnly) {
    GameCore::Launcher launcher(std::make_shared<ServiceContainerAdapter>(scene), Tests::Support::RulesConfig());
    const auto timer = scene->Resolve<GameCore::Services::TimerService>();
    // The concrete handler is needed for its subscriber count. A static_cast is not checked at run
    // time, so this relies on the timer backing its event with exactly this handler type.
    auto& ticks = static_cast<Common::Utils::GameEventHandler<float>&>(timer->TickDeltaEvent());
    // Nothing listens until the game loop, and with it the flying bonuses, is first resolved.
    EXPECT_EQ(ticks.SubscriberCount(), 0u);
    // The first call creates the loop and takes the count from 0 to 1. The second returns the same
    // loop, so the count stays at 1; another instance would have subscribed again and made it 2.
    launcher.GameLoop();
    EXPECT_EQ(ticks.SubscriberCount(), 1u);
    launcher.GameLoop();
    EXPECT_EQ(ticks.SubscriberCount(), 1u);
}

// A screen of the top bar: it takes the player connector through its injected Setup, before any
// behaviour of the scene wakes.
class BalanceSetup : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::PlayerConnector>;

    // The alias above names the dependency and the scene passes it in here. Subscribing at this
    // point, not later, is what lets the component hear the balance announced when play starts.
    void Setup(std::shared_ptr<GameCore::Connectors::PlayerConnector> connector) {
        _connector = std::move(connector);
        _connector->GemsUpdateEvent().Subscribe([this](const std::int32_t& gems) { Gems.push_back(gems); });
    }

    // Each announced balance in order of arrival, so a repeated announcement shows up as an extra
    // entry.
    std::vector<std::int32_t> Gems;

private:
    std::shared_ptr<GameCore::Connectors::PlayerConnector> _connector;
};

// The run brought up as the application does: the run-wide installer on the persistent scene,
// the scenes registered by name, "Gameplay" with its StartUp.
class SceneCompositionTest : public ::testing::Test {
protected:
    SceneCompositionTest() {
        Platform::Log::SetConsoleEnabled(false);
        auto& project = runtime.PersistentScene().CreateRoot("project");
        auto& installer = project.AddComponent<GameCore::ProjectInstaller>(UnusedBackend());
        // The project is installed before a scene is loaded, so the run-wide container is there
        // when the gameplay scene asks for the session.
        runtime.InstallProject(installer);
        // Builds nothing, as the tests only need the name to see that this scene was loaded.
        runtime.Scenes().Register("Preloader", [](Platform::Engine::Scene&) {});
        runtime.Scenes().Register("Gameplay", [](Platform::Engine::Scene& scene) {
            GameCore::StartUp::AddTo(scene, scene.CreateRoot("startup"));
            scene.CreateRoot("top").AddComponent<BalanceSetup>();
        });
    }
    ~SceneCompositionTest() override { Platform::Tasks::MainThread::Instance().Reset(); }

    // Resolved on each call instead of being kept, which works because the container hands out the
    // same session every time.
    std::shared_ptr<SessionData> Session() { return runtime.ProjectContainer()->Resolve<SessionData>(); }

    Platform::Engine::Runtime runtime;
};

TEST_F(SceneCompositionTest, TheRunWideObjectsAreSingleAndThePreloaderLoadsOnStart) {
    const auto& container = runtime.ProjectContainer();
    EXPECT_EQ(Session(), Session());
    EXPECT_EQ(container->Resolve<GameCore::Preloader::RestAPI>(), container->Resolve<GameCore::Preloader::RestAPI>());
    EXPECT_EQ(container->Resolve<GameCore::Preloader::RestClient>(),
              container->Resolve<GameCore::Preloader::RestClient>());
    EXPECT_EQ(container->Resolve<GameCore::Connectors::AlertConnector>(),
              container->Resolve<GameCore::Connectors::AlertConnector>());
    EXPECT_EQ(runtime.ActiveScene().Name(), "");
    // One frame is enough: the scene change is complete when the call returns, so the name can be
    // read straight after it.
    runtime.RunFrame(0.016f);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Preloader");
}

TEST_F(SceneCompositionTest, TheGameplaySceneStartsPlayFromTheSessionAndTicksEveryFrame) {
    Orvel::Core::Network::Data::GameState state;
    // The 3 is the gem balance, followed from here through the session into the player repository
    // and on to the screen's connector.
    state.Player = Orvel::Core::Network::Data::PlayerState{0.0, 3, 0};
    state.Slots = Orvel::Core::Network::Data::PlayerSlotsState{1};
    // The session must be filled before the gameplay scene loads, because play starts from it
    // during the load.
    Session()->Setup("token-0001", std::nullopt, Tests::Support::RulesConfig(),
                     std::make_shared<Orvel::Core::Network::Data::GameState>(state));

    runtime.RunFrame(0.016f); // the run-wide object starts and loads the preloader
    // Loaded after the first frame on purpose. Without that frame the run-wide object would start
    // on a later one and replace this scene with the preloader. The load finishes within the call,
    // so the scene is inspected without running another frame.
    runtime.Scenes().LoadScene("Gameplay");
    auto& scene = runtime.ActiveScene();
    ASSERT_EQ(scene.Name(), "Gameplay");
    const auto& container = scene.GetContainer();
    // The player is stored under the session's token.
    EXPECT_TRUE(container->Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Has("token-0001"));
    EXPECT_EQ(container->Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Get("token-0001")->Gems(), 3);
    EXPECT_TRUE(Session()->Working());
    // The screen's connector existed before play started, so it heard of the loaded balance.
    const auto screens = scene.FindAll<BalanceSetup>();
    ASSERT_EQ(screens.size(), 1u);
    // Exactly one entry: the balance is announced once on start. A second announcement would give
    // {3, 3}.
    EXPECT_EQ(screens[0]->Gems, std::vector<std::int32_t>{3});

    // Subscribed after loading, so only the two frames below are recorded. Each produces one tick
    // carrying its own delta, and 0.25 and 0.5 are exact in binary, so plain equality holds.
    std::vector<float> deltas;
    container->Resolve<GameCore::Services::TimerService>()->TickDeltaEvent().Subscribe(
        [&deltas](const float& delta) { deltas.push_back(delta); });
    runtime.RunFrame(0.25f);
    runtime.RunFrame(0.5f);
    EXPECT_EQ(deltas, (std::vector<float>{0.25f, 0.5f}));
}

} // namespace
