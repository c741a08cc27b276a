#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Application/Application.h"
#include "Platform/Sdl/SdlLibrary.h"

namespace Platform::Sdl {

// The engine's browser, clipboard and haptics through SDL. SDL starts the browser directly, with
// no shell, and only http and https addresses reach it. A desktop has no haptics: an impact is
// only logged.
class SdlDesktop final : public Application::IDesktopBackend {
public:
    SdlDesktop();

    bool OpenUrl(std::string_view url) override;
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> GetClipboardText() override;
    void Haptic(Application::HapticImpact impact) override;

private:
    std::shared_ptr<SdlLibrary> _library;
};

} // namespace Platform::Sdl
