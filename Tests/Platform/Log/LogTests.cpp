/*
 * Checks what reaches the log: lines of each level, with registered secrets replaced by *** and
 * control characters or broken bytes written as visible escapes. Mask and Escape are tested
 * directly as text functions, and through LogCapture as they act on whole lines. Registered
 * secrets outlive a test, so the fixture removes them afterwards.
 */
#include "Platform/Log/Escape.h"
#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"

#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Log = Platform::Log;

class LogTest : public ::testing::Test {
protected:
    // Runs after each test, whatever it registered, so removing an unknown secret has to be
    // harmless. A test that registers further secrets must remove them itself or add them here, or
    // they would mask text in later tests.
    void TearDown() override {
        Log::UnregisterSecret("token-1234");
        Log::UnregisterSecret("token-1234-long");
        Log::UnregisterSecret("device-abcd");
        Log::UnregisterSecret("abcd-1");
        Log::UnregisterSecret("d-1-efgh");
    }
};

TEST_F(LogTest, CapturesLinesOfEveryLevel) {
    Platform::LogCapture capture;
    Log::Debug("first");
    Log::Warning("second");
    Log::Error("third");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("first"));
    EXPECT_TRUE(capture.Contains("[error] third"));
}

TEST_F(LogTest, MasksEveryRegisteredSecretWhereverItAppears) {
    Log::RegisterSecret("token-1234");
    Log::RegisterSecret("device-abcd");
    Platform::LogCapture capture;
    Log::Debug("GET game/token-1234/merge?d=device-abcd&again=token-1234");
    // Goes straight to spdlog, so masking only inside the Log functions would let this one
    // through.
    spdlog::info("written past our API: {}", "token-1234");
    std::runtime_error error("failed for device-abcd");
    Log::Error(error.what());

    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.find("token-1234"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-abcd"), std::string::npos) << line;
    }
    EXPECT_TRUE(capture.Contains("game/***/merge?d=***&again=***"));
}

TEST_F(LogTest, MasksALongerSecretWholeWhenItContainsAShorterOne) {
    Log::RegisterSecret("token-1234");
    Log::RegisterSecret("token-1234-long");
    // Replacing the shorter secret first would leave "a ***-long b" and show the rest of the
    // longer one.
    EXPECT_EQ(Log::Mask("a token-1234-long b"), "a *** b");
}

TEST_F(LogTest, IgnoresSecretsTooShortToMaskSafely) {
    // Were it accepted, "tab" would come out as "t***".
    Log::RegisterSecret("ab");
    EXPECT_EQ(Log::Mask("tab"), "tab");
}

TEST_F(LogTest, UnregisteredSecretIsShownAgain) {
    Log::RegisterSecret("token-1234");
    Log::UnregisterSecret("token-1234");
    EXPECT_EQ(Log::Mask("token-1234"), "token-1234");
}

TEST_F(LogTest, EscapesControlCharactersAndBytesThatAreNotUtf8AndKeepsTheRest) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        // A std::string rather than a C string, because one case holds a NUL in its middle, which
        // would end a C string early.
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"plain text and JSON", R"({"a": "b\"c", "d": 1})", R"({"a": "b\"c", "d": 1})"},
        {"line breaks and tab", "one\ntwo\r\nthree\tfour", R"(one\ntwo\r\nthree\tfour)"},
        {"other C0 bytes, NUL and DEL", "a\x1b[31mb"s + '\0' + "c\x7f", R"(a\x1b[31mb\x00c\x7f)"},
        {"well-formed UTF-8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"C1 controls and the line separators", "a\xc2\x85" "b\xe2\x80\xa8" "c\xe2\x80\xa9", R"(a\u0085b\u2028c\u2029)"},
        {"stray and cut bytes", "\xff\x80x\xc3", R"(\xff\x80x\xc3)"},
        {"overlong form and surrogate", "\xc0\x8a\xed\xa0\x80", R"(\xc0\x8a\xed\xa0\x80)"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::Escape(c.text), c.escaped) << c.name;
        // Holds because backslashes are left alone. The price is that a real line break and a
        // typed \n look the same once escaped.
        EXPECT_EQ(Log::Escape(Log::Escape(c.text)), c.escaped) << c.name << ": escaping twice";
    }
}

TEST_F(LogTest, OutsideTextCannotForgeALineAndSecretsAreMaskedBeforeEscaping) {
    Log::RegisterSecret("token-1234");
    Platform::LogCapture capture;
    Log::Debug("answer: {\"x\": 1}\n[12:00:00.000] [error] forged token-1234\xff");
    // A raw line break would have let the rest pass for an entry of its own with an [error] level.
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string line = capture.Lines()[0];
    EXPECT_NE(line.find(R"(answer: {"x": 1}\n[12:00:00.000] [error] forged ***\xff)"), std::string::npos) << line;
    // Printable ASCII only, which holds because the message has no well-formed UTF-8 beyond it;
    // such characters are kept by Escape and would fail this loop.
    for (const char c : line) {
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) << line;
    }
}

TEST_F(LogTest, MasksOverlappingSecretsAsOneStretchAndTouchingOnesApart) {
    Log::RegisterSecret("abcd-1");
    Log::RegisterSecret("d-1-efgh");
    // No part of either shows, whichever begins first.
    EXPECT_EQ(Log::Mask("x abcd-1-efgh y"), "x *** y");
    // Here the second begins right where the first ends, so each gets its own three stars.
    EXPECT_EQ(Log::Mask("abcd-1d-1-efgh"), "******");
    EXPECT_EQ(Log::Mask("abc"), "abc");
}

TEST_F(LogTest, ThousandsOfSecretsAreAllMaskedAndOneUnregisteredShowsAlone) {
    std::vector<std::string> secrets;
    for (int i = 0; i < 5000; ++i) {
        // Numbers 100000 to 104999 all have six digits, so no secret is the beginning of another
        // and each can be removed without affecting its neighbours.
        secrets.push_back("purchase-" + std::to_string(100000 + i));
        Log::RegisterSecret(secrets.back());
    }
    Log::RegisterSecret("token-1234");
    EXPECT_EQ(Log::Mask("paid purchase-100000 and purchase-104999 by token-1234"), "paid *** and *** by ***");
    Log::UnregisterSecret("purchase-104999");
    EXPECT_EQ(Log::Mask("purchase-104999 purchase-104998"), "purchase-104999 ***");
    // Removes purchase-104999 a second time, which must do no harm. The token stays registered,
    // and the last check shows it is still masked.
    for (const auto& secret : secrets) {
        Log::UnregisterSecret(secret);
    }
    EXPECT_EQ(Log::Mask("purchase-100000 token-1234"), "purchase-100000 ***");
}
