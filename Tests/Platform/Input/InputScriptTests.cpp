#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Input/InputSystem.h"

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
    for (const char* text : {"jump 1 2", "press 1", "press 1 x", "press nan 2", "wait -1", "drag 0 0 1 1 0", "wait 99999999"}) {
        EXPECT_THROW(InputScript::Parse(std::string("wait 1\n") + text), std::invalid_argument) << text;
    }
    try {
        InputScript::Parse("\n\npress");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
}

} // namespace
