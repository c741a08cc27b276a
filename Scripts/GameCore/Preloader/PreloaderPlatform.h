#pragma once

#include <functional>
#include <string>

namespace GameCore::Preloader {

// What the launch sequence asks of the platform besides the backend: translated texts, the
// device's identifier, loading a scene by name, opening the store page, quitting. The
// composition root fills it with the platform's own; tests fill it with fakes.
struct PreloaderPlatform {
    // The same hooks, with scene loading and quitting left empty taken from the running engine.
    PreloaderPlatform WithEngineDefaults() const;

    std::function<std::string(const std::string& key)> Localize;
    std::function<std::string()> DeviceId;
    std::function<void(const std::string& scene)> LoadScene;
    std::function<void(const std::string& url)> OpenUrl;
    std::function<void()> Quit;
};

} // namespace GameCore::Preloader
