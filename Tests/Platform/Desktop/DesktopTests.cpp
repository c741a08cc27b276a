#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Desktop/Desktop.h"
#include "Platform/Log/Log.h"

namespace Platform::Desktop {
namespace {

class DesktopTest : public ::testing::Test {
protected:
    DesktopTest() {
        Log::SetConsoleEnabled(false);
        Headless().Clear();
    }
    ~DesktopTest() override {
        SetBackend(nullptr);
        Headless().Clear();
        Log::SetConsoleEnabled(true);
    }
};

TEST_F(DesktopTest, OnlyHttpAndHttpsAddressesReachTheBrowser) {
    struct UrlCase {
        const char* url;
        bool openable;
    };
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
    std::vector<std::string> opened;
    for (const auto& c : cases) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
        EXPECT_EQ(OpenUrl(c.url), c.openable) << c.url;
        if (c.openable) {
            opened.emplace_back(c.url);
        }
    }
    EXPECT_EQ(Headless().OpenedUrls(), opened);
}

TEST_F(DesktopTest, TheInstalledBackendTakesTheCallsUntilRemoved) {
    class Recording final : public IDesktop {
    public:
        bool OpenUrl(const std::string& url) override {
            urls.push_back(url);
            // Answers false even for an acceptable address, so the test can tell that OpenUrl
            // passes on the backend's result rather than its own verdict.
            return false;
        }
        bool SetClipboardText(const std::string& value) override {
            text = value;
            return true;
        }
        std::optional<std::string> GetClipboardText() override { return text; }
        std::vector<std::string> urls;
        std::optional<std::string> text;
    };
    // The test keeps its own shared pointer so that it can read the recorded calls after handing
    // the backend over.
    auto recording = std::make_shared<Recording>();
    SetBackend(recording);
    EXPECT_FALSE(OpenUrl("https://example.org")) << "the backend's answer";
    EXPECT_TRUE(SetClipboardText("code"));
    EXPECT_EQ(GetClipboardText(), std::string("code"));
    EXPECT_EQ(recording->urls, std::vector<std::string>{"https://example.org"});

    SetBackend(nullptr);
    EXPECT_FALSE(GetClipboardText().has_value()) << "the stand-in's own clipboard is empty";
    EXPECT_TRUE(Headless().OpenedUrls().empty());
}

} // namespace
} // namespace Platform::Desktop
