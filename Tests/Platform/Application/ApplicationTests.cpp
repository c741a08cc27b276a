#include <gtest/gtest.h>

#include "Platform/Application/Application.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"

using namespace Platform::Application;

namespace {

TEST(ApplicationTest, HeadlessHapticsAreLoggedAndQuitStopsTheRun) {
    Platform::LogCapture capture;
    Platform::Log::SetConsoleEnabled(false);
    Haptic(HapticImpact::Heavy);
    Platform::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(capture.Contains("heavy impact"));

    Platform::Engine::Runtime runtime;
    EXPECT_FALSE(runtime.QuitRequested());
    Quit();
    EXPECT_TRUE(runtime.QuitRequested());
}

} // namespace
