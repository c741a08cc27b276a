/*
 * Sets clipboard text through the desktop object and reads it back, then checks that a file
 * address and an option-like string are refused with false; the haptic call only has to return.
 */
#include <string>

#include <gtest/gtest.h>

#include "Platform/Sdl/SdlDesktop.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"

namespace Platform::Sdl {
namespace {

using SdlDesktopTest = HeadlessSdlTest;

TEST_F(SdlDesktopTest, ClipboardTextRoundTripsAndOtherAddressesNeverReachSdl) {
    SdlDesktop desktop;
    ASSERT_TRUE(desktop.SetClipboardText("ref-code 42"));
    EXPECT_EQ(desktop.GetClipboardText(), std::string("ref-code 42"));
    EXPECT_FALSE(desktop.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(desktop.OpenUrl("-h"));
    desktop.Haptic(Application::HapticImpact::Heavy);
}

} // namespace
} // namespace Platform::Sdl
