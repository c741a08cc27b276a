#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/LogCapture.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Engine;
using namespace Platform::Input;
using ::testing::ElementsAre;

namespace {

TEST(InputScriptTest, StepsArriveFrameByFrameThroughTheInputSystem) {
    Runtime runtime;
    std::vector<std::string> seen;
    InputScript::Parse("press 10 20  # start\nwait 2\nmove 30 20\nrelease 30 20\n").Attach(runtime);
    runtime.AddHook(FramePhase::Update, [&](const FrameClock&) {
        InputSystem& input = runtime.Input();
        seen.push_back(std::to_string(int(input.PointerPosition().x)) + (input.IsPrimaryHeld() ? " held" : "") +
                       (input.WasPrimaryReleasedThisFrame() ? " released" : ""));
    });
    runtime.RunFrames(4, 0.016f);
    EXPECT_THAT(seen, ElementsAre("10 held", "10 held", "30 released", "30"));
}

TEST(InputScriptTest, DragExpandsIntoMovesOneFrameApart) {
    InputScript drag = InputScript().Drag({0.0f, 0.0f}, {100.0f, 0.0f}, 4);
    EXPECT_EQ(drag.StepCount(), 1u + 4u * 2u + 2u);
}

TEST(InputScriptTest, MalformedLinesAreRefusedWithTheirNumber) {
    for (const char* text : {"jump 1 2", "press 1", "press 1 x", "press nan 2", "wait -1", "drag 0 0 1 1 0", "wait 99999999",
                             "tap Canvas/A 3", "drag Canvas/A", "drag Canvas/A Canvas/B 0", "release", "waitfor",
                             "waitfor 10", "waitfor Canvas/A -1", "waitfor Canvas/A 1 2", "waitfor Canvas/A x"}) {
        EXPECT_THROW(InputScript::Parse(std::string("wait 1\n") + text), std::invalid_argument) << text;
    }
    try {
        InputScript::Parse("\n\npress");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
}

// A full-screen canvas of 1000 x 1000 and a journal of where the pointer was at each update.
class PathScriptTest : public ::testing::Test {
protected:
    PathScriptTest() {
        runtime.SetScreenSize({1000.0f, 1000.0f});
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
        runtime.AddHook(FramePhase::Update, [this](const FrameClock&) {
            InputSystem& input = runtime.Input();
            seen.push_back(std::to_string(int(input.PointerPosition().x)) + "," +
                           std::to_string(int(input.PointerPosition().y)) + (input.IsPrimaryHeld() ? " held" : ""));
        });
    }

    GameObject& Box(GameObject& parent, const std::string& name, float x, float y) {
        GameObject& box = parent.CreateChild(name);
        box.Rect().SetSizeDelta({100.0f, 60.0f});
        box.Rect().SetPosition({x, y, 0.0f});
        return box;
    }

    EngineTests::QuietLog quiet;
    Runtime runtime;
    GameObject& canvas = runtime.ActiveScene().CreateRoot("Canvas");
    std::vector<std::string> seen;
};

TEST_F(PathScriptTest, APathStandsForTheCentreOfTheFirstActiveObjectWithItOrOfTheOneAtItsPlace) {
    Box(canvas, "Panel", 100.0f, 100.0f).SetActive(false);
    GameObject& panel = Box(canvas, "Panel", 600.0f, 300.0f);
    Box(panel, "Button", 650.0f, 320.0f);
    Box(canvas, "Panel", 900.0f, 900.0f);
    InputScript::Parse("tap Canvas/Panel\nwait 1\ntap Canvas/Panel/Button\nwait 1\nmove Canvas/Panel[2]\n")
        .Attach(runtime);
    runtime.RunFrames(5, 0.016f);
    EXPECT_THAT(seen, ElementsAre("600,300 held", "600,300", "650,320 held", "650,320", "900,900"));
}

TEST_F(PathScriptTest, ADragByPathsMovesFromWhereItPressedToAnEndThatShowsOnceTheDragBegan) {
    GameObject& miner = Box(canvas, "Miner", 200.0f, 500.0f);
    GameObject& trash = Box(canvas, "Trash", 800.0f, 500.0f);
    trash.SetActive(false);
    // As a dragged miner does: it follows the pointer, and the trash can shows while it is held.
    runtime.AddHook(FramePhase::Update, [&](const FrameClock&) {
        miner.Rect().SetPosition({runtime.Input().PointerPosition().x, 500.0f, 0.0f});
        trash.SetActive(runtime.Input().IsPrimaryHeld());
    });
    InputScript().Drag("Canvas/Miner", "Canvas/Trash", 2).Attach(runtime);
    runtime.RunFrames(4, 0.016f);
    EXPECT_THAT(seen, ElementsAre("200,500 held", "500,500 held", "800,500 held", "800,500"));
}

// A tap looked its path up again for the release: an object that goes at the press (a flying
// bonus used) failed the run.
TEST_F(PathScriptTest, ATapReleasesWhereItPressedThoughItsObjectIsGoneByThen) {
    GameObject& bonus = Box(canvas, "Bonus", 300.0f, 700.0f);
    runtime.AddHook(FramePhase::Update, [&](const FrameClock&) {
        if (runtime.Input().IsPrimaryHeld()) {
            bonus.SetActive(false);
        }
    });
    std::vector<std::string> failures;
    InputScript::Parse("tap Canvas/Bonus\n").Attach(runtime, [&](const std::string& why) { failures.push_back(why); });
    runtime.RunFrames(3, 0.016f);
    EXPECT_THAT(seen, ElementsAre("300,700 held", "300,700", "300,700"));
    EXPECT_THAT(failures, ElementsAre());
}

// The game's trash can shows only once a drag has begun, past the drag threshold: the first move
// found no trash can and failed the run.
TEST_F(PathScriptTest, ADragWhoseEndShowsOnlyOnceTheDragBeganLiftsThePointerPastTheThresholdFirst) {
    Box(canvas, "Miner", 200.0f, 500.0f);
    GameObject& trash = Box(canvas, "Trash", 800.0f, 500.0f);
    trash.SetActive(false);
    runtime.AddHook(FramePhase::Update, [&](const FrameClock&) {
        const InputSystem& input = runtime.Input();
        const bool begun = input.PointerPosition().y - 500.0f > input.DragThreshold();
        trash.SetActive(input.IsPrimaryHeld() && (trash.ActiveSelf() || begun));
    });
    std::vector<std::string> failures;
    InputScript().Drag("Canvas/Miner", "Canvas/Trash", 4).Attach(runtime, [&](const std::string& why) {
        failures.push_back(why);
    });
    runtime.RunFrames(7, 0.016f);
    EXPECT_THAT(seen, ElementsAre("200,500 held", "200,511 held", "500,500 held", "650,500 held", "800,500 held",
                                  "800,500", "800,500"));
    EXPECT_THAT(failures, ElementsAre());
}

// A launch's length depends on the backend and the pace: a script waits for what it needs.
TEST_F(PathScriptTest, WaitForHoldsTheStepsAfterItUntilThePathIsActiveAndFailsPastItsLimit) {
    GameObject& popup = Box(canvas, "Popup", 400.0f, 400.0f);
    popup.SetActive(false);
    int frames = 0;
    runtime.AddHook(FramePhase::End, [&](const FrameClock&) {
        if (++frames == 3) {
            popup.SetActive(true);
        }
    });
    std::vector<std::string> failures;
    InputScript::Parse("waitfor Canvas/Popup 10\ntap Canvas/Popup\nwaitfor Canvas/Never 2\npress 10 10\n")
        .Attach(runtime, [&](const std::string& why) { failures.push_back(why); });
    runtime.RunFrames(10, 0.016f);
    // Shown at the end of frame 3: the tap presses in frame 4's input phase.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(seen.begin(), seen.begin() + 6),
                ElementsAre("0,0", "0,0", "0,0", "400,400 held", "400,400", "400,400"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("line 3: waitfor Canvas/Never: no active object has the path \"Canvas/Never\""),
              std::string::npos)
        << failures[0];
    EXPECT_NE(failures[0].find("after 2 frames"), std::string::npos) << failures[0];
    EXPECT_NE(runtime.Input().PointerPosition().x, 10.0f);
}

TEST(PathScriptFailureTest, AMissingObjectFailsTheScriptNamingItsStep) {
    EngineTests::QuietLog quiet;
    struct Case {
        InputScript script;
        const char* step;
        const char* path;
    };
    const Case cases[] = {
        {InputScript::Parse("wait 1\n# a comment\ntap Canvas/Nowhere\npress 10 10\n"), "line 3: tap Canvas/Nowhere",
         "Canvas/Nowhere"},
        {InputScript().Press({1.0f, 1.0f}).Release({1.0f, 1.0f}).Drag("Canvas/Miner", "Canvas/Hidden").Press({10.0f, 10.0f}),
         "step 3: drag Canvas/Miner Canvas/Hidden", "Canvas/Hidden"},
        {InputScript::Parse("press Canvas/Hidden/Child\n"), "line 1: press Canvas/Hidden/Child", "Canvas/Hidden/Child"},
        {InputScript().Tap("Canvas/Miner[1]"), "step 1: tap Canvas/Miner[1]", "Canvas/Miner[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Runtime other;
        GameObject& root = other.ActiveScene().CreateRoot("Canvas");
        root.CreateChild("Miner");
        root.CreateChild("Hidden").SetActive(false);
        std::vector<std::string> failures;
        Platform::LogCapture capture;
        c.script.Attach(other, [&](const std::string& message) { failures.push_back(message); });
        other.RunFrames(20, 0.016f);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.step), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find(std::string("no active object has the path \"") + c.path + "\""), std::string::npos)
            << failures[0];
        EXPECT_TRUE(capture.Contains(failures[0]));
        // Nothing after the failing step runs: the press at (10, 10) never comes.
        EXPECT_NE(other.Input().PointerPosition().x, 10.0f);
    }
}

} // namespace
