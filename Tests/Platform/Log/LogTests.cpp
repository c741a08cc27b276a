#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"

#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace Log = Platform::Log;

class LogTests : public ::testing::Test {
protected:
    void TearDown() override {
        Log::UnregisterSecret("token-1234");
        Log::UnregisterSecret("token-1234-long");
        Log::UnregisterSecret("device-abcd");
    }
};

TEST_F(LogTests, CapturesLinesOfEveryLevel) {
    Platform::LogCapture capture;
    Log::Debug("first");
    Log::Warning("second");
    Log::Error("third");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("first"));
    EXPECT_TRUE(capture.Contains("[error] third"));
}

TEST_F(LogTests, MasksEveryRegisteredSecretWhereverItAppears) {
    Log::RegisterSecret("token-1234");
    Log::RegisterSecret("device-abcd");
    Platform::LogCapture capture;
    Log::Debug("GET game/token-1234/merge?d=device-abcd&again=token-1234");
    spdlog::info("written past our API: {}", "token-1234");
    std::runtime_error error("failed for device-abcd");
    Log::Error(error.what());

    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.find("token-1234"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-abcd"), std::string::npos) << line;
    }
    EXPECT_TRUE(capture.Contains("game/***/merge?d=***&again=***"));
}

TEST_F(LogTests, MasksALongerSecretWholeWhenItContainsAShorterOne) {
    Log::RegisterSecret("token-1234");
    Log::RegisterSecret("token-1234-long");
    EXPECT_EQ(Log::Mask("a token-1234-long b"), "a *** b");
}

TEST_F(LogTests, IgnoresSecretsTooShortToMaskSafely) {
    Log::RegisterSecret("ab");
    EXPECT_EQ(Log::Mask("tab"), "tab");
}

TEST_F(LogTests, UnregisteredSecretIsShownAgain) {
    Log::RegisterSecret("token-1234");
    Log::UnregisterSecret("token-1234");
    EXPECT_EQ(Log::Mask("token-1234"), "token-1234");
}
