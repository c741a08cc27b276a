/*
 * Runs the game once and turns the outcome into an exit code. Options, backend settings, input
 * script and report are prepared first, so a bad argument ends the program before a Runtime
 * exists. Then the game is installed in the runtime, the chosen input and periodic report are
 * attached to it, and either the headless or the window loop drives the frames. The final report
 * reads the runtime after that loop has ended.
 */
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "App/RunOptions.h"
#include "Assets/Scenes/GameScenes.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Headless/SceneReport.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Input/RandomPointer.h"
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

// The cast cuts the sixtieth of a second, about 16.67 ms, down to whole ticks of the steady clock.
const auto FramePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(FrameSeconds));

// Frames at the pace of a 60 Hz screen, so the backend's answers arrive as they would in play;
// unpaced, as fast as they run (soak runs and benchmarks).
void RunHeadless(Platform::Engine::Runtime& runtime, const App::RunOptions& options) {
    const int frames = options.Frames.value_or(HeadlessFrames);
    Platform::Engine::FramePacer pacer(FramePeriod);
    for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) {
        // The step is fixed even when unpaced: 600 frames are ten seconds of game time however
        // quickly they run.
        runtime.RunFrame(FrameSeconds);
        if (!options.Unpaced) {
            pacer.WaitForNextFrame(runtime);
        }
    }
    // Taken after the loop, so it shows the state the last frame left, also when a quit ended the
    // run early. 540 by 960 is half the 1080 by 1920 screen size set in main, so the proportions
    // stay the same.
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
        // The request has to come before the frame it is meant for: with 5 frames it is made at i
        // = 4, just ahead of the last RunFrame.
        if (options.Screenshot && i + 1 == *options.Frames) {
            host.RequestScreenshot(*options.Screenshot);
        }
        host.RunFrame(FrameSeconds);
        pacer.WaitForNextFrame(runtime);
    }
}

} // namespace

int main(int argc, char** argv) {
    using GameCore::Preloader::BackendSettings;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    App::RunOptions options;
    BackendSettings settings;
    // Script and report are declared outside both try blocks, so they outlive the runtime they are
    // attached to.
    std::optional<Platform::Input::InputScript> script;
    std::optional<Platform::Headless::SceneReport> report;
    try {
        options = App::RunOptions::Read(arguments, BackendSettings::ProcessEnvironment);
        settings = BackendSettings::Read(arguments, BackendSettings::ProcessEnvironment);
        settings.Check();
        if (options.InputScript) {
            script = Platform::Input::InputScript::Parse(ReadFile(*options.InputScript));
        }
        if (options.Report) {
            report.emplace(*options.Report);
        }
    } catch (const std::exception& refused) {
        // Nothing has run yet: one line says it all.
        std::cerr << "orvel: " << refused.what() << "\n";
        return 1;
    }
    Platform::Log::SetLevel(options.Verbose ? Platform::Log::Level::Debug : Platform::Log::Level::Info);

    try {
        Platform::Engine::Runtime runtime;
        runtime.SetScreenSize({1080.0f, 1920.0f});
        Assets::Scenes::InstallGame(runtime, settings, ORVEL_ASSETS_DIR);
        bool scriptFailed = false;
        if (script) {
            // The script has logged which step failed; the run stops with it.
            script->Attach(runtime, [&](const std::string&) {
                scriptFailed = true;
                runtime.RequestQuit();
            });
        }
        if (options.RandomInputSeed) {
            Platform::Input::RandomPointer::Attach(runtime, *options.RandomInputSeed);
        }
        if (report && options.ReportEvery) {
            report->WriteEvery(runtime, *options.ReportEvery);
        }
        if (options.Headless) {
            RunHeadless(runtime, options);
        } else {
            RunInWindow(runtime, options);
        }
        // Also written after a failed script, since that ends the loop in the normal way; an
        // exception skips it.
        if (report) {
            report->Write(runtime);
        }
        return scriptFailed ? 1 : 0;
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("The game stopped: ") + error.what());
        std::cerr << "orvel: " << Platform::Log::Mask(error.what()) << "\n";
        return 1;
    }
}
