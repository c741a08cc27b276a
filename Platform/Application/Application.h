#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Application {

enum class HapticImpact { Medium, Heavy };

// What the window's backend provides; without one (headless runs) links and haptics are only
// logged and the clipboard is kept in memory.
class IDesktopBackend {
public:
    virtual ~IDesktopBackend() = default;
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual std::optional<std::string> GetClipboardText() = 0;
    virtual void Haptic(HapticImpact impact) = 0;
};

// The backend stays the caller's; pass nullptr before destroying it.
void SetDesktopBackend(IDesktopBackend* backend);

// Only an absolute http or https address with a host and without spaces or control characters.
bool IsOpenableUrl(std::string_view url);
// Opens the address in the system browser (never through a shell); false when refused or failed.
bool OpenUrl(std::string_view url);
// The last address accepted by OpenUrl (for scripted runs and tests).
std::optional<std::string> LastOpenedUrl();

void SetClipboardText(const std::string& text);
std::string GetClipboardText();

void Haptic(HapticImpact impact);

// Asks the runtime's loop to stop after the current frame.
void Quit();

} // namespace Platform::Application
