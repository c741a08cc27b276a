#pragma once

#include <optional>
#include <string>
#include <string_view>

// The browser and the clipboard through SDL.
namespace Platform::Sdl::Desktop {

// Only an absolute http or https address with a host, and no spaces or control characters,
// is opened.
bool IsOpenableUrl(std::string_view url);

// Opens the address in the system browser (SDL starts it directly, with no shell); false when the
// address is refused or the browser cannot start.
bool OpenUrl(std::string_view url);

bool SetClipboardText(const std::string& text);
std::optional<std::string> GetClipboardText();

} // namespace Platform::Sdl::Desktop
