#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The system's browser and clipboard, as the game calls them. The window installs the SDL ones;
// without a window (tests, scripted runs) the headless stand-in keeps what was asked.
namespace Platform::Desktop {

class IDesktop {
public:
    virtual ~IDesktop() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual std::optional<std::string> GetClipboardText() = 0;
};

// Only an absolute http or https address with a host, and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// Opens the address in the system browser; any other address is refused (logged), and so is
// everything while it is not openable. False when refused or when the browser cannot start.
bool OpenUrl(std::string_view url);
bool SetClipboardText(const std::string& text);
std::optional<std::string> GetClipboardText();

// Installs the backend; an empty one puts the headless stand-in back.
void SetBackend(std::shared_ptr<IDesktop> backend);

// The stand-in: remembers the opened addresses and the clipboard's text.
class HeadlessDesktop final : public IDesktop {
public:
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> GetClipboardText() override;

    const std::vector<std::string>& OpenedUrls() const { return _opened; }
    void Clear();

private:
    std::vector<std::string> _opened;
    std::optional<std::string> _clipboard;
};

// The stand-in in use while no other backend is installed.
HeadlessDesktop& Headless();

} // namespace Platform::Desktop
