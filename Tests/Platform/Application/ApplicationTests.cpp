/*
 * Checks which addresses the headless platform agrees to open, that text put on the clipboard can
 * be read back, and that Quit() is seen by a Runtime alive at that moment. IsOpenableUrl and
 * OpenUrl must give the same verdict for each row, and a refused row must not replace the
 * remembered address.
 */
#include <gtest/gtest.h>

#include "Platform/Application/Application.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"

using namespace Platform::Application;

namespace {

TEST(ApplicationTest, OnlyPlainHttpAndHttpsAddressesOpen) {
    Platform::Log::SetConsoleEnabled(false);
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.org/terms", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n; rm -rf", false},
        {"https:///path-only", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
        EXPECT_EQ(OpenUrl(c.url), c.openable) << c.url;
    }
    // Seven refused rows follow the uppercase HTTP one, so it must still be the remembered
    // address.
    EXPECT_EQ(LastOpenedUrl(), "HTTP://example.org");
    Platform::Log::SetConsoleEnabled(true);
}

TEST(ApplicationTest, HeadlessClipboardAndQuit) {
    SetClipboardText("invite-code");
    EXPECT_EQ(GetClipboardText(), "invite-code");
    Platform::Engine::Runtime runtime;
    EXPECT_FALSE(runtime.QuitRequested());
    Quit();
    EXPECT_TRUE(runtime.QuitRequested());
}

} // namespace
