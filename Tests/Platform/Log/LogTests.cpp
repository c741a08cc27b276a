#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"

#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Log = Platform::Log;

class LogTests : public ::testing::Test {
protected:
    void TearDown() override {
        Log::UnregisterSecret("token-1234");
        Log::UnregisterSecret("token-1234-long");
        Log::UnregisterSecret("device-abcd");
        Log::UnregisterSecret("abcd-1");
        Log::UnregisterSecret("d-1-efgh");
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

TEST_F(LogTests, MasksOverlappingSecretsAsOneStretchAndTouchingOnesApart) {
    Log::RegisterSecret("abcd-1");
    Log::RegisterSecret("d-1-efgh");
    // No part of either shows, whichever begins first.
    EXPECT_EQ(Log::Mask("x abcd-1-efgh y"), "x *** y");
    EXPECT_EQ(Log::Mask("abcd-1d-1-efgh"), "******");
    EXPECT_EQ(Log::Mask("abc"), "abc");
}

TEST_F(LogTests, ThousandsOfSecretsAreAllMaskedAndOneUnregisteredShowsAlone) {
    std::vector<std::string> secrets;
    for (int i = 0; i < 5000; ++i) {
        secrets.push_back("purchase-" + std::to_string(100000 + i));
        Log::RegisterSecret(secrets.back());
    }
    Log::RegisterSecret("token-1234");
    EXPECT_EQ(Log::Mask("paid purchase-100000 and purchase-104999 by token-1234"), "paid *** and *** by ***");
    Log::UnregisterSecret("purchase-104999");
    EXPECT_EQ(Log::Mask("purchase-104999 purchase-104998"), "purchase-104999 ***");
    for (const auto& secret : secrets) {
        Log::UnregisterSecret(secret);
    }
    EXPECT_EQ(Log::Mask("purchase-100000 token-1234"), "purchase-100000 ***");
}
