#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "App/RunOptions.h"
#include "Assets/Scenes/GameScenes.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Sdl/WindowHost.h"
#include "Scripts/GameCore/Preloader/BackendSettings.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int HeadlessFrames = 600;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const auto FramePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(FrameSeconds));

// Frames at the pace of a 60 Hz screen, so the backend's answers arrive as they would in play.
void RunHeadless(Platform::Engine::Runtime& runtime, const App::RunOptions& options) {
    const int frames = options.Frames.value_or(HeadlessFrames);
    Platform::Engine::FramePacer pacer(FramePeriod);
    for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) {
        runtime.RunFrame(FrameSeconds);
        pacer.WaitForNextFrame(runtime);
    }
    if (options.Screenshot) {
        Platform::Sdl::SaveScreenshot(runtime, 540, 960, *options.Screenshot, ORVEL_ASSETS_DIR);
    }
}

void RunInWindow(Platform::Engine::Runtime& runtime, const App::RunOptions& options) {
    Platform::Sdl::WindowHost host(runtime, {}, ORVEL_ASSETS_DIR);
    if (!options.Frames) {
        host.Run();
        return;
    }
    Platform::Engine::FramePacer pacer(FramePeriod);
    for (int i = 0; i < *options.Frames && !runtime.QuitRequested(); ++i) {
        if (options.Screenshot && i + 1 == *options.Frames) {
            host.RequestScreenshot(*options.Screenshot);
        }
        host.RunFrame(FrameSeconds);
        pacer.WaitForNextFrame(runtime);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto options = App::RunOptions::Read(arguments);
        const auto settings = GameCore::Preloader::BackendSettings::Read(
            arguments, GameCore::Preloader::BackendSettings::ProcessEnvironment);

        Platform::Engine::Runtime runtime;
        runtime.SetScreenSize({1080.0f, 1920.0f});
        Assets::Scenes::InstallGame(runtime, settings, ORVEL_ASSETS_DIR);
        if (options.InputScript) {
            Platform::Input::InputScript::Parse(ReadFile(*options.InputScript)).Attach(runtime);
        }
        if (options.Headless) {
            RunHeadless(runtime, options);
        } else {
            RunInWindow(runtime, options);
        }
        return 0;
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("The game stopped: ") + error.what());
        std::cerr << "orvel: " << Platform::Log::Mask(error.what()) << "\n";
        return 1;
    }
}
