#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Desktop/Desktop.h"
#include "Platform/Sdl/SdlLibrary.h"

namespace Platform::Sdl {

// The browser and the clipboard through SDL. SDL starts the browser directly, with no shell;
// addresses reach it only after the http/https check of Platform::Desktop::OpenUrl.
class SdlDesktop final : public Desktop::IDesktop {
public:
    SdlDesktop();

    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> GetClipboardText() override;

private:
    std::shared_ptr<SdlLibrary> _library;
};

} // namespace Platform::Sdl
