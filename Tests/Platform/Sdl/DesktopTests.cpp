/*
 * Checks which addresses Desktop agrees to open, that clipboard text comes back as it was set, and
 * how Viewport fits a reference area into a window. The address and viewport tests use no SDL
 * fixture; the clipboard test runs on the headless one.
 */
#include <string>

#include <gtest/gtest.h>

#include "Platform/Sdl/Desktop.h"
#include "Platform/Sdl/Viewport.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"

namespace Platform::Sdl {
namespace {

TEST(DesktopTest, OnlyHttpAndHttpsAddressesOpen) {
    struct UrlCase {
        const char* url;
        bool openable;
    };
    // An upper-case scheme passes, but a host has to follow it, and a space or line break anywhere
    // fails the address.
    const UrlCase cases[] = {
        {"https://example.org/terms", true},
        {"HTTP://example.org", true},
        {"http://example.org:8080/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--flag", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Desktop::IsOpenableUrl(c.url), c.openable) << c.url;
    }
    EXPECT_FALSE(Desktop::OpenUrl("file:///etc/passwd"));
}

using ClipboardTest = HeadlessSdlTest;

TEST_F(ClipboardTest, TextRoundTrips) {
    ASSERT_TRUE(Desktop::SetClipboardText("ref-code 42"));
    EXPECT_EQ(Desktop::GetClipboardText(), std::string("ref-code 42"));
}

TEST(ViewportTest, TheReferenceAreaFitsCentredAndPointsRoundTrip) {
    struct FitCase {
        int width;
        int height;
        float scale;
        float offsetX;
        float offsetY;
    };
    // The smaller ratio gives the scale and the spare room is split in two: 1080 x 960 gives
    // min(1, 0.5) = 0.5, a picture 540 wide, and (1080 - 540) / 2 = 270 on each side. An empty
    // window counts as 1 x 1, so the scale stays above zero.
    const FitCase cases[] = {
        {540, 960, 0.5f, 0.0f, 0.0f},
        {1080, 960, 0.5f, 270.0f, 0.0f},
        {540, 1200, 0.5f, 0.0f, 120.0f},
        {0, 0, 1.0f / 1920.0f, 0.5f - 1080.0f / 1920.0f / 2.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const auto viewport = Viewport::Fit(1080.0f, 1920.0f, c.width, c.height);
        EXPECT_FLOAT_EQ(viewport.scale, c.scale) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(viewport.offsetX, c.offsetX) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(viewport.offsetY, c.offsetY) << c.width << " x " << c.height;
    }
    const auto viewport = Viewport::Fit(1080.0f, 1920.0f, 1080, 960);
    // World y grows upwards and screen y downwards, so the top of the area, y 1920, lands on
    // screen row 0.
    const SDL_FPoint topLeft = viewport.ToScreen(0.0f, 1920.0f);
    EXPECT_FLOAT_EQ(topLeft.x, 270.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 0.0f);
    const SDL_FPoint back = viewport.ToWorld(viewport.ToScreen(300.0f, 400.0f).x, viewport.ToScreen(300.0f, 400.0f).y);
    EXPECT_FLOAT_EQ(back.x, 300.0f);
    EXPECT_FLOAT_EQ(back.y, 400.0f);
}

} // namespace
} // namespace Platform::Sdl
