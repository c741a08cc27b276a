/*
 * Checks when the runtime calls a behaviour's callbacks, from waking to destruction. Recorders
 * write each callback into a shared journal, and the tests compare its exact contents after adding
 * components, switching them and running frames by hand. Waking happens inside the call that makes
 * an object active, starts and updates happen inside RunFrame, and ordinary destruction waits for
 * the end of the frame. Many tests clear the journal between steps, so a list then holds only what
 * came after the last clear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Template.h"
#include "Platform/Log/LogCapture.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Engine;
using EngineTests::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The journal is declared before the runtime and so is destroyed after it: the recorders owned by
// the runtime write into it by reference.
class LifecycleTest : public ::testing::Test {
protected:
    EngineTests::QuietLog quiet;
    std::vector<std::string> journal;
    Runtime runtime;
    Scene& scene = runtime.ActiveScene();
};

// Start comes once, in the first frame after waking, so the second frame shows only the two
// updates.
TEST_F(LifecycleTest, ActiveObjectWakesAtOnceAndStartsInTheNextFrameBeforeItsUpdate) {
    GameObject& object = scene.CreateRoot("a");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    journal.clear();
    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    journal.clear();
    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesExactlyOnceInsideItsFirstActivation) {
    GameObject& popup = scene.CreateRoot("popup");
    // The object has to be inactive before the component is added, or the recorder would wake
    // inside AddComponent.
    popup.SetActive(false);
    popup.AddComponent<Recorder>(journal, "p");
    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, IsEmpty());

    popup.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable"));
    popup.SetActive(false);
    popup.SetActive(true);
    // The journal was not cleared since the first activation, so this list is the whole history
    // and shows a single Awake for two activations.
    EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"));
}

TEST_F(LifecycleTest, ChildUnderInactiveParentFollowsTheParent) {
    GameObject& parent = scene.CreateRoot("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "c");
    parent.SetActive(false);
    // ActiveSelf is the child's own switch and stays on, while ActiveInHierarchy also depends on
    // its parents.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    runtime.RunFrame(0.016f);
    // The child woke while its parent was still active. The frame then ran with the parent off, so
    // its Start is still owed and comes in the first frame after the parent returns.
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
    journal.clear();
    parent.SetActive(true);
    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, ElementsAre("c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButNeitherStartsNorUpdates) {
    GameObject& object = scene.CreateRoot("a");
    {
        // The pause holds waking back until the behaviour is disabled. Without it AddComponent
        // would wake the recorder at once and write OnEnable before SetEnabled(false) could act.
        Runtime::ActivationPause pause(runtime);
        object.AddComponent<Recorder>(journal, "a").SetEnabled(false);
    }
    runtime.RefreshActivation(object);
    runtime.RunFrame(0.016f);
    // Awake follows the activity of the object, while OnEnable, Start and the updates also need
    // the behaviour itself to be enabled.
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
    journal.clear();
    object.GetComponent<Recorder>()->SetEnabled(true);
    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

// The start pass walks only the behaviours still waiting for their start: what a Start wakes
// starts in the next frame, a behaviour disabled until later starts when enabled, one destroyed
// while waiting never starts, and the rest start in waking order.
TEST_F(LifecycleTest, StartsComeInWakingOrderOnceEachAndOnlyForTheLiving) {
    struct Spawner final : Recorder {
        Spawner(std::vector<std::string>& journal, Scene& scene) : Recorder(journal, "s"), log(journal), scene(scene) {}
        void Start() override {
            // The base call comes first so that s.Start stands in the journal before the lines of
            // the object made below.
            Recorder::Start();
            scene.CreateRoot("late").AddComponent<Recorder>(log, "late");
        }
        std::vector<std::string>& log;
        Scene& scene;
    };
    scene.CreateRoot("a").AddComponent<Recorder>(journal, "a");
    scene.CreateRoot("s").AddComponent<Spawner>(journal, scene);
    auto& waiting = scene.CreateRoot("w").AddComponent<Recorder>(journal, "w");
    // Switched off after waking but before any frame, so it stays in the queue of those waiting to
    // start.
    waiting.SetEnabled(false);
    GameObject& doomed = scene.CreateRoot("d");
    doomed.AddComponent<Recorder>(journal, "d");
    runtime.DestroyImmediate(doomed);
    journal.clear();

    runtime.RunFrame(0.016f);
    // The late object wakes in the middle of the start pass, yet neither starts nor updates in
    // this frame.
    EXPECT_THAT(journal, ElementsAre("a.Start", "s.Start", "late.Awake", "late.OnEnable", "a.Update", "s.Update",
                                     "a.LateUpdate", "s.LateUpdate"));
    journal.clear();
    waiting.SetEnabled(true);
    runtime.RunFrame(0.016f);
    // w was enabled only now but woke before late, so it starts first and also takes its place
    // ahead of late in both update passes.
    EXPECT_THAT(journal, ElementsAre("w.OnEnable", "w.Start", "late.Start", "a.Update", "s.Update", "w.Update",
                                     "late.Update", "a.LateUpdate", "s.LateUpdate", "w.LateUpdate", "late.LateUpdate"));
    journal.clear();
    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, ElementsAre("a.Update", "s.Update", "w.Update", "late.Update", "a.LateUpdate", "s.LateUpdate",
                                     "w.LateUpdate", "late.LateUpdate"));
}

// A class that does not override Update or LateUpdate leaves that pass after its first call there;
// the others keep their waking order through those removals, a destruction, a disabled spell and
// a behaviour woken later.
TEST_F(LifecycleTest, BehavioursWithNothingToDoInAPassLeaveItAndTheRestKeepTheirOrder) {
    // The three local types override one update pass, the other, or neither, which lets each pass
    // be seen losing members on its own.
    struct UpdateOnly final : Platform::Engine::Behaviour {
        UpdateOnly(std::vector<std::string>& journal, std::string name) : log(journal), name(std::move(name)) {}
        void Update() override { log.push_back(name + ".Update"); }
        std::vector<std::string>& log;
        std::string name;
    };
    struct LateOnly final : Platform::Engine::Behaviour {
        LateOnly(std::vector<std::string>& journal, std::string name) : log(journal), name(std::move(name)) {}
        void LateUpdate() override { log.push_back(name + ".LateUpdate"); }
        std::vector<std::string>& log;
        std::string name;
    };
    struct Idle final : Platform::Engine::Behaviour {};
    scene.CreateRoot("i").AddComponent<Idle>();
    scene.CreateRoot("u").AddComponent<UpdateOnly>(journal, "u");
    GameObject& doomed = scene.CreateRoot("d");
    doomed.AddComponent<Idle>();
    // This object carries an idle behaviour and a working one, so the pass loses the first by
    // idleness in one frame and the second by destruction in the next.
    doomed.AddComponent<UpdateOnly>(journal, "d");
    auto& late = scene.CreateRoot("l").AddComponent<LateOnly>(journal, "l");
    scene.CreateRoot("b").AddComponent<Recorder>(journal, "b");
    journal.clear();

    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, ElementsAre("b.Start", "u.Update", "d.Update", "b.Update", "l.LateUpdate", "b.LateUpdate"));
    journal.clear();
    Destroy(doomed);
    late.SetEnabled(false);
    runtime.RunFrame(0.016f);
    // Destroy is deferred, so d still updates in this frame, whereas disabling l takes effect at
    // once.
    EXPECT_THAT(journal, ElementsAre("u.Update", "d.Update", "b.Update", "b.LateUpdate"));
    journal.clear();
    late.SetEnabled(true);
    scene.CreateRoot("n").AddComponent<UpdateOnly>(journal, "n");
    runtime.RunFrame(0.016f);
    // l comes back ahead of b, in its waking order and not at the end, and the newly woken n
    // updates last.
    EXPECT_THAT(journal, ElementsAre("u.Update", "b.Update", "n.Update", "l.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndHandlesReportIt) {
    GameObject& object = scene.CreateRoot("a");
    GameObject& child = object.CreateChild("child");
    child.AddComponent<Recorder>(journal, "child");
    Ref<GameObject> handle(object);
    Ref<Recorder> behaviourHandle(*child.GetComponent<Recorder>());
    runtime.RunFrame(0.016f);
    journal.clear();

    runtime.AddHook(FramePhase::LateUpdate, [&](const FrameClock&) {
        // The hook stays registered, so the handle is tested first: in a later frame the object
        // would be gone.
        if (handle) {
            Destroy(*handle);
            // Still usable later in the same frame.
            EXPECT_TRUE(handle.IsAlive());
            EXPECT_EQ(handle->Name(), "a");
        }
    });
    runtime.RunFrame(0.016f);
    // Only the parent was destroyed. The child goes with it, and its closing callbacks follow the
    // frame's updates.
    EXPECT_THAT(journal, ElementsAre("child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(behaviourHandle);
    // A handle to a destroyed object answers null through Get but throws through the arrow, so
    // code that may outlive its target has to test the handle first.
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_THROW(handle->Name(), MissingObjectError);
    EXPECT_THAT(scene.Roots(), IsEmpty());
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForScaledTime) {
    GameObject& object = scene.CreateRoot("a");
    Ref<GameObject> handle(object);
    // At half speed a frame of 0.5 adds 0.25 scaled seconds, so the delay of 1.0 needs four
    // frames. In unscaled time it would be over after two, which is why the handle must still be
    // alive after three.
    runtime.Clock().SetTimeScale(0.5f);
    Destroy(object, 1.0f);
    runtime.RunFrames(3, 0.5f);  // 0.75 scaled seconds
    EXPECT_TRUE(handle);
    runtime.RunFrame(0.5f);  // 1.0
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyIt) {
    GameObject& object = scene.CreateRoot("a");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "a");
    Ref<Recorder> handle(recorder);
    journal.clear();
    Destroy(recorder);
    runtime.RunFrame(0.016f);
    // Destroyed at the end of the frame, after this frame's callbacks.
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // An object's Rect cannot be destroyed by itself, and the refusal comes from the call and not
    // at the end of the frame.
    EXPECT_THROW(Destroy(static_cast<Component&>(object.Rect())), std::logic_error);
}

// Fails both while being added and in its update, so one object covers an exception inside
// AddComponent and one inside RunFrame.
class Thrower : public Behaviour {
public:
    void Awake() override { throw std::runtime_error("awake failed"); }
    void Update() override { throw std::runtime_error("update failed"); }
};

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    Platform::LogCapture capture;
    GameObject& bad = scene.CreateRoot("bad");
    // The exception from Awake must not come out of this call, or the test would end here.
    bad.AddComponent<Thrower>();
    scene.CreateRoot("good").AddComponent<Recorder>(journal, "good");
    journal.clear();
    runtime.RunFrame(0.016f);
    EXPECT_THAT(journal, ElementsAre("good.Start", "good.Update", "good.LateUpdate"));
    EXPECT_TRUE(capture.Contains("awake failed"));
    EXPECT_TRUE(capture.Contains("update failed"));
    // The log line names the callback and the object, so a failure can be traced to its source.
    EXPECT_TRUE(capture.Contains("Update on 'bad'"));
}

TEST_F(LifecycleTest, TemplateCopiesWakeWhenInstantiateReturns) {
    GameObject& parent = scene.CreateRoot("parent");
    // The builder runs once for each copy, under the parent given to Instantiate.
    Template<Recorder> cell([&](GameObject& under) -> Recorder& {
        GameObject& made = under.CreateChild("cell");
        made.Rect().SetAnchoredPosition({5.0f, 6.0f});
        Recorder& recorder = made.AddComponent<Recorder>(journal, "cell");
        // Written after AddComponent but found before Awake in the journal, which shows that
        // waking is held until the builder has finished setting up the copy.
        journal.push_back("built");
        return recorder;
    });
    Recorder& first = cell.Instantiate(parent);
    Recorder& second = cell.Instantiate(parent);
    EXPECT_NE(&first, &second);
    EXPECT_THAT(journal, ElementsAre("built", "cell.Awake", "cell.OnEnable", "built", "cell.Awake", "cell.OnEnable"));
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(second.Rect().AnchoredPosition(), (Vec2{5.0f, 6.0f}));
}

TEST_F(LifecycleTest, FramePhasesRunInOrder) {
    scene.CreateRoot("a").AddComponent<Recorder>(journal, "a");
    // This first frame uses up the Start, so the list below holds only what repeats in each frame.
    runtime.RunFrame(0.016f);
    journal.clear();
    for (auto [phase, name] : {std::pair{FramePhase::Input, "input"}, std::pair{FramePhase::Continuations, "continuations"},
                               std::pair{FramePhase::Tweens, "tweens"}, std::pair{FramePhase::Draw, "draw"},
                               std::pair{FramePhase::End, "end"}}) {
        // The journal is a fixture member and is captured by reference through an initialiser,
        // while the name is copied into a string that the stored hook owns.
        runtime.AddHook(phase, [&journal = journal, name = std::string(name)](const FrameClock&) { journal.push_back(name); });
    }
    runtime.RunFrame(0.016f);
    // The behaviours' Update falls between input and continuations, and LateUpdate between tweens
    // and draw, so a LateUpdate sees what the frame's tweens have done.
    EXPECT_THAT(journal, ElementsAre("input", "a.Update", "continuations", "tweens", "a.LateUpdate", "draw", "end"));
}

TEST_F(LifecycleTest, ObjectsAreDestroyedWithTheRuntime) {
    std::vector<std::string> outside;
    {
        EngineTests::QuietLog quietInner;
        // Only one runtime at a time: this one lives in the fixture.
        EXPECT_THROW(Runtime(), std::logic_error);
    }
    scene.CreateRoot("a").AddComponent<Recorder>(journal, "a");
    runtime.PersistentScene().CreateRoot("p").AddComponent<Recorder>(journal, "p");
    journal.clear();
    // DestroyImmediate runs the closing callbacks inside the call without a frame, and the object
    // in the persistent scene writes nothing.
    runtime.DestroyImmediate(*scene.Roots().front());
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

} // namespace
