/*
 * Brings the whole game up against a local backend and checks how flying bonuses appear, pay, hide
 * and leave the screen. Launch has to come first: it starts the backend, runs frames until the
 * gameplay scene is active and fills in the runtime, setup and token that the other helpers read.
 * A test then moves simulated time on with Play or PlayUntil and taps views through scripted
 * input. All timing rests on one counter, played, which the helpers advance together with the
 * frames they run and which stamps each announcement. Stop takes everything down again, so that
 * one test can launch more than once.
 */
#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Platform/Ads/AdMediation.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/Tasks/MainThread.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Connectors/BonusConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Events/AddBonusEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/Relaunch.h"
#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/RulesBackend.h"
#include "Tests/Support/Waits.h"
#include "Tools/TestBackend/TestBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Engine::Ref;
using UI::FlyingBonuses::BonusView;
using UI::FlyingBonuses::FlyingBonusesSetup;

// Twenty frames make one second of play, so the 20 seconds before the first bonus take 400 frames.
constexpr float Frame = 0.05f;

// The game brought up as the executable does, against the rules-based backend on loopback with the
// fixture configuration (its flying-bonus table replaced when a test gives one) and the fixture
// player without money, so that the simulation runs from the start.
class FlyingBonusesSceneTest : public ::testing::Test {
protected:
    // The main thread queue and the ad mediation are process-wide singletons, so what an earlier
    // test left in them would reach this one without the two resets.
    FlyingBonusesSceneTest() {
        Platform::Log::SetConsoleEnabled(false);
        Platform::Tasks::MainThread::Instance().Reset();
        Platform::Ads::AdMediation::Instance().Reset();
    }
    ~FlyingBonusesSceneTest() override {
        // Runs also when a failed assertion left the test early, and takes the runtime down before
        // the ad mediation it may use is reset.
        Stop();
        Platform::Ads::AdMediation::Instance().Reset();
        Platform::Log::SetConsoleEnabled(true);
    }

    // The order matters. The subscription goes first, because its callback writes to this fixture;
    // the runtime goes before the backend, so that the game never outlives the server it talks to.
    // The null check covers a launch that failed before subscribing and a test that has given the
    // subscription up itself.
    void Stop() {
        if (announced) {
            announced->Dispose();
        }
        runtime.reset();
        backend.reset();
        Platform::Tasks::MainThread::Instance().Reset();
        // PlayUntil measures from this value, so a second Launch in the same test needs it back at
        // zero.
        played = 0.0f;
        announcements.clear();
    }

    // Without an argument the fixture configuration keeps its own bonus table. The check is on the
    // optional and not on its content, so an empty array does replace the table.
    void Launch(std::optional<nlohmann::ordered_json> bonuses = std::nullopt) {
        Tests::Support::RulesBackendOptions options;
        if (bonuses) {
            options.Config["Bonuses"] = *bonuses;
        }
        options.StartState["Player"]["Money"] = 0;
        backend = Tests::Support::StartRulesBackend(options);

        runtime = std::make_unique<Platform::Engine::Runtime>();
        GameCore::Preloader::BackendSettings settings;
        settings.BaseUrl = backend->BaseUrl();
        Assets::Scenes::InstallGame(*runtime, settings, ORVEL_SOURCE_DIR "/Assets");
        // The frames run here are not added to played, so its zero is the moment at which the
        // gameplay scene was first seen active.
        Tests::Support::RunFramesUntil(
            *runtime, [this] { return runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName; },
            "the launch to reach the gameplay scene", Frame);
        const auto found = runtime->ActiveScene().FindAll<FlyingBonusesSetup>();
        ASSERT_EQ(found.size(), 1u);
        setup = found.front();
        token = *Resolve<GameCore::Preloader::SessionData>()->Token();
        // The callback runs inside a frame, and played grows only after the frame returns. An
        // offer made in the 400th frame is therefore stamped 19.95 and not 20, which the tests'
        // tolerance of 0.3 absorbs.
        announced = Resolve<GameCore::Connectors::BonusConnector>()->AddBonusEvent().Subscribe(
            [this](const GameCore::Data::AddBonusData& data) { announcements.push_back({played, data.Id()}); });
    }

    // Asks the container of the scene that is active at the call, so the same line gives other
    // objects once another scene has been loaded.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        return runtime->ActiveScene().GetContainer()->Resolve<T>();
    }

    // Frame time of play, each frame followed by a short idle wait in which the backend's answers
    // are read.
    void Play(float seconds) {
        // Rounds to the nearest whole frame, as a plain cast would drop one whenever the float
        // division lands just under an integer: 20.5 seconds give 410 frames. A negative span,
        // which PlayUntil passes for a moment already gone by, runs no frame at all.
        const int frames = static_cast<int>(std::lround(seconds / Frame));
        for (int i = 0; i < frames; ++i) {
            runtime->RunFrame(Frame);
            played += Frame;
            Tests::Support::Idle(std::chrono::microseconds(300));
        }
    }
    // Plays on to a moment of frame time since the gameplay scene started.
    void PlayUntil(float moment) { Play(moment - played); }

    // Off the screen for good: no longer listed, and hidden (kept for a later bonus) or destroyed.
    bool Gone(const Ref<BonusView>& view) const {
        // A view that is hidden but still listed does not count as gone; this tells a declined
        // bonus that flies on from one that has left. The null test stands before the dereference,
        // since the view may have been destroyed.
        const auto& listed = setup->Bonuses();
        return std::find(listed.begin(), listed.end(), view) == listed.end() &&
               (!view || !view->GetGameObject().ActiveSelf());
    }

    // Adds two frames with their idle waits after the tap, so that follow-up work such as opening
    // a popup has time to happen.
    void Press(const Ref<BonusView>& view) {
        PressOnly(view);
        Play(2 * Frame);
    }
    // The frames of the press and nothing after: no answer to what the press sent has been read
    // yet, since no idle wait ran between its frames.
    void PressOnly(const Ref<BonusView>& view) {
        // The position is read once, before any frame runs, so the press and the release both land
        // where the view was at the call.
        const auto at = view->Rect().Position();
        Platform::Input::InputScript().Press({at.x, at.y}).Release({at.x, at.y}).Attach(*runtime);
        // Stops early when the press has already removed the view. It steps the runtime itself,
        // because Play would add the idle wait, and so has to keep played in step by hand.
        for (int frame = 0; frame < 2 && !Gone(view); ++frame) {
            runtime->RunFrame(Frame);
            played += Frame;
        }
    }

    // The first object of that name in the scene, or under `within`, depth first.
    Platform::Engine::GameObject* Find(const std::string& name, Platform::Engine::GameObject* within = nullptr) {
        // A std::function, because the lambda has to call itself for the children. Active state is
        // not looked at, so a hidden object can be returned and callers check visibility
        // themselves.
        const std::function<Platform::Engine::GameObject*(Platform::Engine::GameObject&)> search =
            [&](Platform::Engine::GameObject& object) -> Platform::Engine::GameObject* {
            if (object.Name() == name) {
                return &object;
            }
            for (const auto& child : object.Children()) {
                if (auto* found = search(*child)) {
                    return found;
                }
            }
            return nullptr;
        };
        // The object passed as the starting point is itself compared with the name, before its
        // children.
        if (within != nullptr) {
            return search(*within);
        }
        for (const auto& root : runtime->ActiveScene().Roots()) {
            if (auto* found = search(*root)) {
                return found;
            }
        }
        return nullptr;
    }

    // Read from the client's own state, not from the backend, so it shows a change before any
    // answer has arrived.
    double Money() { return Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Get(token)->Money(); }
    std::int32_t Gems() { return Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Get(token)->Gems(); }
    // Counts what the backend has received since it started, not since the last call. A request
    // still on its way is not counted, so tests play on for a while before they ask.
    std::size_t Sent(const std::string& endpoint) {
        const auto requests = backend->Requests();
        return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                      [&](const auto& request) { return request.Endpoint == endpoint; }));
    }
    std::vector<Platform::Engine::GameObject*> Rewards() {
        std::vector<Platform::Engine::GameObject*> found;
        // Rewards are looked for in the layer's first child, the container that also holds the
        // flying views.
        for (const auto& child : setup->GetGameObject().Children().front()->Children()) {
            // An object whose destruction has been requested can still be listed among the
            // children, and must not count as a reward on screen.
            if (child->Name() == "MoneyReward" && !child->IsDestroyRequested()) {
                found.push_back(child.get());
            }
        }
        return found;
    }

    struct Announcement {
        float at;
        std::string id;
    };

    std::unique_ptr<Tools::TestBackend::TestBackend> backend;
    std::unique_ptr<Platform::Engine::Runtime> runtime;
    // Points into the scene that Launch found and does not own it, so it must not be used once
    // that scene has been unloaded.
    FlyingBonusesSetup* setup = nullptr;
    std::string token;
    float played = 0.0f;
    std::vector<Announcement> announcements;
    Common::Utils::DisposablePtr announced;
};

// Each pair becomes one entry with fixed duration and value: {"wallet", 7} gives Id "wallet", Type
// 7, Duration 0, Value 3. A table with a single entry fixes which bonus is offered, so a test can
// rely on its id.
nlohmann::ordered_json Table(const std::vector<std::pair<std::string, int>>& bonuses) {
    auto table = nlohmann::ordered_json::array();
    for (const auto& [id, type] : bonuses) {
        table.push_back({{"Id", id}, {"Type", type}, {"Duration", 0}, {"Value", 3}});
    }
    return table;
}

TEST_F(FlyingBonusesSceneTest, ABonusFliesOnTheMainScreenEveryTwentySecondsWhetherTheSimulationRunsOrNot) {
    Launch();
    const auto* layer = &setup->GetGameObject();
    EXPECT_EQ(layer->Name(), "FlyingBonuses");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Another tab pauses the simulation; the countdown goes on.
        Resolve<UI::Tabs::TabSwitcher>()->SwitchTab(n == 2 ? UI::Tabs::Tab::Shop : UI::Tabs::Tab::Game);
        // Looks 0.3 seconds before and after each due moment, so for the first bonus at 19.7 and
        // 20.3. The empty list at 39.7 also shows that a flight takes less than the 20 seconds
        // between two offers.
        PlayUntil(20.0f * n - 0.3f);
        EXPECT_EQ(announcements.size(), static_cast<std::size_t>(n - 1));
        EXPECT_TRUE(setup->Bonuses().empty()) << "the one before has crossed and left";
        PlayUntil(20.0f * n + 0.3f);
        ASSERT_EQ(announcements.size(), static_cast<std::size_t>(n));
        EXPECT_NEAR(announcements.back().at, 20.0f * n, 0.3f);
        ASSERT_EQ(setup->Bonuses().size(), 1u);
        const Ref<BonusView> view = setup->Bonuses().front();
        // It flies on the main screen only: over another tab it is neither shown nor tapped.
        EXPECT_EQ(view->GetGameObject().ActiveInHierarchy(), n != 2);
        EXPECT_EQ(view->GetGameObject().Parent()->Parent(), layer);
        const auto at = view->Rect().Position();
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, 1080.0f);
        EXPECT_GT(at.y, 300.0f);
        EXPECT_LT(at.y, 1700.0f);
    }
}

TEST_F(FlyingBonusesSceneTest, AWalletTapPaysAtOnceAndShowsTheAmountWhereItWas) {
    Launch(Table({{"wallet", 7}}));
    PlayUntil(20.5f);
    ASSERT_EQ(setup->Bonuses().size(), 1u);
    const Ref<BonusView> view = setup->Bonuses().front();
    // Read before the tap, as the sum to expect. Requiring it to be positive keeps the later
    // comparison from passing on a bonus of nothing.
    const double bonus = Resolve<Orvel::Core::State::Utils::MinersBonusHelper>()->GetMinersBonus(token);
    ASSERT_GT(bonus, 0.0);
    const double before = Money();
    // At once: before the backend's answer, whose values (on its own clock) replace the client's.
    PressOnly(view);
    // At least, not exactly: the simulation can credit ordinary income in the same frames as the
    // tap.
    EXPECT_GE(Money(), before + bonus);
    EXPECT_TRUE(Gone(view));
    const auto rewards = Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Children().front()->GetComponent<Platform::UI::Text>()->GetText(),
              UI::Utils::LargeNumberFormatter::FormatNumber(bonus));
    Play(1.0f);
    EXPECT_EQ(Sent("game/useBonus"), 1u);
    // By now 3.2 seconds have passed since the tap, by which time the shown amount has to be gone.
    Play(2.2f);
    EXPECT_TRUE(Rewards().empty());
}

TEST_F(FlyingBonusesSceneTest, ADeclinedBonusOrOneWhoseAdvertisementClosesEarlyGrantsNothingAndFliesOnHidden) {
    Launch(Table({{"chip", 6}}));
    std::vector<GameCore::Data::BonusPopupData> offers;
    auto handle = Resolve<GameCore::Connectors::PopupsConnector>()->BonusPopupEvent().Subscribe(
        [&offers](const GameCore::Data::BonusPopupData& data) { offers.push_back(data); });
    Platform::Ads::AdMediation::Instance().Scripted().SetAutoOutcome(Platform::Ads::AdOutcome::ClosedEarly);

    // Both rounds share one launch. The first taps at 20.5 and ends near 34.7, after four frames
    // of pressing and 14 seconds of play, so its bonus has left before the second offer at 40.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "advertisement closed early" : "declined");
        offers.clear();
        PlayUntil(accepted ? 40.5f : 20.5f);
        ASSERT_EQ(setup->Bonuses().size(), 1u);
        const Ref<BonusView> view = setup->Bonuses().front();
        const auto gems = Gems();
        Press(view);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0].Id(), "chip");
        auto* popup = Find("BonusPopup-chip");
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->ActiveInHierarchy());
        // The search starts at the popup, so that a button of the same name elsewhere in the scene
        // is not clicked instead.
        Find(accepted ? "AcceptButton" : "CloseButton", popup)->GetComponent<Platform::UI::Button>()->Click();
        Play(2.0f);
        EXPECT_FALSE(popup->ActiveInHierarchy());
        EXPECT_EQ(Sent("game/useBonus"), 0u);
        EXPECT_EQ(Gems(), gems);
        EXPECT_FALSE(Gone(view)) << "flies on";
        EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "hidden";
        Play(12.0f);
        EXPECT_TRUE(Gone(view)) << "until its crossings end";
    }
}

TEST_F(FlyingBonusesSceneTest, WithTwoBonusesOnScreenAUseRemovesTheNewerOne) {
    Launch(Table({{"wallet", 7}}));
    PlayUntil(20.5f);
    // A second offer, as the spawner makes it.
    Resolve<Orvel::Core::State::Services::EventDispatcherService>()->Dispatch(
        GameCore::Events::AddBonusEvent(token, "wallet"));
    // No frame runs between the dispatch and this check, so the view has to be created within the
    // dispatch itself. The list holds the older view first.
    ASSERT_EQ(setup->Bonuses().size(), 2u);
    const Ref<BonusView> older = setup->Bonuses()[0];
    const Ref<BonusView> newer = setup->Bonuses()[1];
    Play(0.5f);
    // Kept before the tap, because the newer view is the one that leaves and its position is
    // needed afterwards.
    const auto newerAt = newer->Rect().Position();

    Press(older);
    EXPECT_TRUE(Gone(newer));
    EXPECT_FALSE(Gone(older));
    EXPECT_FALSE(older->GetGameObject().ActiveSelf());
    const auto rewards = Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    // The amount appears where the newer view was, not where the tap landed. The 40 units allow
    // for the way it flies during the frames of the tap.
    EXPECT_NEAR(rewards[0]->Rect().Position().x, newerAt.x, 40.0f);
    EXPECT_NEAR(rewards[0]->Rect().Position().y, newerAt.y, 40.0f);
}

TEST_F(FlyingBonusesSceneTest, AnEmptyTableOrAnUnknownIdLeavesAMinuteOfPlayEarning) {
    struct Case {
        const char* name;
        nlohmann::ordered_json table;
        // The number of error lines expected over the minute: the unknown id is offered at 20, 40
        // and 60 seconds, which makes three.
        std::size_t lines;
    };
    for (const Case& test : {Case{"empty table", nlohmann::ordered_json::array(), 0},
                             Case{"unknown id", Table({{"comet", 7}}), 3}}) {
        SCOPED_TRACE(test.name);
        Platform::LogCapture log;
        Launch(test.table);
        // The starting sum takes index 0, so that money[n] is the sum after the nth offer and can
        // be compared with the one before it.
        std::vector<double> money{Money()};
        for (int n = 1; n <= 3; ++n) {
            PlayUntil(20.0f * n + 0.5f);
            money.push_back(Money());
            EXPECT_GT(money[n], money[n - 1]) << "income is credited after the offer at " << 20 * n << " s";
        }
        EXPECT_TRUE(setup->Bonuses().empty());
        EXPECT_FALSE(log.Contains("Enumerable is empty"));
        const auto lines = log.Lines();
        // One error per offer of the unknown id (the configuration's own debug line names it too).
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("[error]") != std::string::npos &&
                                           line.find("comet") != std::string::npos;
                                }),
                  static_cast<std::ptrdiff_t>(test.lines));
        // Without this the second case would start with played at 60.5, and its PlayUntil calls
        // would lie in the past and run no frames.
        Stop();
    }
}

TEST_F(FlyingBonusesSceneTest, ABonusInFlightWhenTheGameIsStartedAgainEndsWithItsScene) {
    Launch();
    PlayUntil(20.5f);
    ASSERT_EQ(setup->Bonuses().size(), 1u) << "a bonus is flying";
    // The subscription was made on a connector of the scene about to be unloaded, so it is given
    // up while that scene still exists. Setting it to null keeps Stop from disposing it again.
    announced->Dispose();
    announced = nullptr;
    // A reconnect starts the game again in the frame where the bonus ends a leg: the leg's wait is
    // over, but the flight resumes only in a later frame, after the scene is freed; the sanitizer
    // passes report a use after free if the flight then goes on.
    Platform::Tween::TweenManager::Main().KillAll(true);
    runtime->Scenes().LoadScene(GameCore::Services::RelaunchScene);
    Tests::Support::RunFramesUntil(
        *runtime, [this] { return runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName; },
        "the game started again to reach the gameplay scene", Frame);
    Play(1.0f);
    // Searches the new scene afresh, since setup still points at the object of the old one.
    EXPECT_EQ(runtime->ActiveScene().FindAll<FlyingBonusesSetup>().size(), 1u);
}

} // namespace
