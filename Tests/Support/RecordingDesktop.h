#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Application/Application.h"

namespace Tests::Support {

// The engine's desktop calls, recorded instead of made: the links opened and the haptic impacts.
// It serves the engine while it lives.
class RecordingDesktop final : public Platform::Application::IDesktopBackend {
public:
    RecordingDesktop() { Platform::Application::SetDesktopBackend(this); }
    ~RecordingDesktop() override { Platform::Application::SetDesktopBackend(nullptr); }
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    bool OpenUrl(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    bool SetClipboardText(const std::string&) override { return true; }
    std::optional<std::string> GetClipboardText() override { return std::nullopt; }
    void Haptic(Platform::Application::HapticImpact impact) override { impacts.push_back(impact); }

    std::vector<std::string> opened;
    std::vector<Platform::Application::HapticImpact> impacts;
};

} // namespace Tests::Support
