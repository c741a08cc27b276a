/*
 * Runs the game from the command line in two stages. The first reads the options, backend settings
 * and script and checks the output folder, so a bad argument ends the program before a runtime
 * exists. The second builds the runtime, installs the game, attaches the input and the periodic
 * report, and hands over to RunHeadless or RunInWindow, whose bool says whether the screenshot
 * went well. The final report follows the last frame. The exit status is 2 for an unknown
 * argument, 1 for the other failures handled here, and 0 otherwise.
 */
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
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

// The game time given to each counted frame, however long it really took; FramePeriod is derived
// from it, so play time and real time keep the same rate.
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int HeadlessFrames = 600;
// Stands in for --window in both modes: as the window's size, and as the headless screenshot's.
constexpr App::RunOptions::Size PhoneWindow{540, 960};
// A script is a few steps a line; more than this is not one (and /dev/zero never ends).
constexpr std::uintmax_t MaxScriptBytes = 1024 * 1024;

// Returns the whole file as bytes, or throws with the path in the message. The file's kind is
// checked before opening, because opening or reading a pipe or device could block.
std::string ReadScript(const std::string& path) {
    std::error_code error;
    // With the error code this call does not throw for a path it cannot examine; that ends in one
    // of the two refusals below. Links are followed, so a link to a regular file is accepted.
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        throw std::runtime_error("--input " + path + ": no such file");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("--input " + path + ": not a regular file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("--input " + path + ": cannot be read");
    }
    // Read up to one byte past the cap, whatever size the file claimed.
    std::string text(MaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only bad() counts as a failure: a file shorter than the buffer ends the read early and sets
    // the end and fail bits, which is the normal case.
    if (file.bad()) {
        throw std::runtime_error("--input " + path + ": cannot be read");
    }
    // Cuts off the zero bytes the read did not fill, which the parser would otherwise see as text.
    text.resize(static_cast<std::size_t>(file.gcount()));
    // A file of exactly 1048576 bytes passes. With one byte more the buffer is filled to 1048577,
    // which shows that the file goes past the cap.
    if (text.size() > MaxScriptBytes) {
        throw std::runtime_error("--input " + path + ": over 1 MiB, too long for a pointer script");
    }
    return text;
}

// The folder an output file goes into must be there before the run spends its frames.
void CheckOutputFolder(const char* flag, const std::string& path) {
    // A bare name such as "last.png" has an empty parent, meaning the current folder, and needs no
    // check.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty() && !std::filesystem::is_directory(parent, error)) {
        // Tells a missing folder from a file standing where the folder should be.
        const bool there = std::filesystem::exists(parent, error);
        throw std::runtime_error(std::string(flag) + " " + path + ": " + parent.string() +
                                 (there ? " is not a folder" : " does not exist"));
    }
}

// --assets wins over the folder compiled in as ORVEL_ASSETS_DIR.
std::filesystem::path AssetsDir(const App::RunOptions& options) {
    return options.AssetsDir ? std::filesystem::path(*options.AssetsDir) : std::filesystem::path(ORVEL_ASSETS_DIR);
}

// About 16.7 ms, cut to the clock's own ticks; the cast is needed to go from fractional seconds to
// them.
const auto FramePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(FrameSeconds));

// Frames at the pace of a 60 Hz screen, so the backend's answers arrive as they would in play;
// unpaced, as fast as they run (soak runs and benchmarks). False when the screenshot could not be
// written.
bool RunHeadless(Platform::Engine::Runtime& runtime, const App::RunOptions& options) {
    const int frames = options.Frames.value_or(HeadlessFrames);
    Platform::Engine::FramePacer pacer(FramePeriod);
    // A quit request is seen before the next frame starts, so the frame that made it still
    // finishes.
    for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) {
        runtime.RunFrame(FrameSeconds);
        if (!options.Unpaced) {
            pacer.WaitForNextFrame(runtime);
        }
    }
    // Taken once the loop is over, from the state the last frame left, also when a quit ended the
    // run early.
    if (options.Screenshot) {
        const auto size = options.Window.value_or(PhoneWindow);
        return Platform::Sdl::SaveScreenshot(runtime, size.Width, size.Height, *options.Screenshot, AssetsDir(options));
    }
    return true;
}

bool RunInWindow(Platform::Engine::Runtime& runtime, const App::RunOptions& options) {
    Platform::Sdl::WindowOptions window;
    const auto size = options.Window.value_or(PhoneWindow);
    window.width = size.Width;
    window.height = size.Height;
    // A size asked for with --window is kept as it is; only the default may be fitted to the
    // display.
    window.fitToDisplay = !options.Window;
    Platform::Sdl::WindowHost host(runtime, window, AssetsDir(options));
    // Without a frame count the host runs its own loop. With one, frames are counted here and each
    // advances by the same FrameSeconds.
    if (!options.Frames) {
        host.Run();
        return !host.ScreenshotFailed();
    }
    Platform::Engine::FramePacer pacer(FramePeriod);
    for (int i = 0; i < *options.Frames && !runtime.QuitRequested(); ++i) {
        // Asked for before the frame is run: with --frames 100 that is at i == 99, ahead of the
        // hundredth RunFrame.
        if (options.Screenshot && i + 1 == *options.Frames) {
            host.RequestScreenshot(*options.Screenshot);
        }
        host.RunFrame(FrameSeconds);
        // Waits whatever Unpaced says, since that flag concerns headless frames only.
        pacer.WaitForNextFrame(runtime);
    }
    return !host.ScreenshotFailed();
}

} // namespace

int main(int argc, char** argv) {
    using GameCore::Preloader::BackendSettings;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Declared outside the try because the second stage uses them. Being older than the runtime,
    // the script and the report also outlive it.
    App::RunOptions options;
    BackendSettings settings;
    std::optional<Platform::Input::InputScript> script;
    std::optional<Platform::Headless::SceneReport> report;
    try {
        options = App::RunOptions::Read(arguments, BackendSettings::ProcessEnvironment);
        // Answered before the backend settings are read, so that bad settings cannot get in the
        // way of the help.
        if (options.Help) {
            std::cout << App::RunOptions::Usage();
            return 0;
        }
        settings = BackendSettings::Read(arguments, BackendSettings::ProcessEnvironment);
        settings.Check();
        if (options.InputScript) {
            script = Platform::Input::InputScript::Parse(ReadScript(*options.InputScript));
        }
        if (options.Screenshot) {
            CheckOutputFolder("--screenshot", *options.Screenshot);
        }
        if (options.Report) {
            report.emplace(*options.Report);
        }
    } catch (const App::RunOptions::UnknownArgument& unknown) {
        // UnknownArgument is itself a std::exception, so its handler has to stand first; otherwise
        // the usage and the status 2 would be lost.
        std::cerr << "orvel: " << unknown.what() << "\n" << App::RunOptions::Usage();
        return 2;
    } catch (const std::exception& refused) {
        // Nothing has run yet: one line says it all.
        std::cerr << "orvel: " << refused.what() << "\n";
        return 1;
    }
    Platform::Log::SetLevel(options.Verbose ? Platform::Log::Level::Debug : Platform::Log::Level::Info);

    try {
        Platform::Engine::Runtime runtime;
        // Set before the scenes are installed, and separate from the window's pixels: 1080 x 1920
        // has the same 9:16 shape as PhoneWindow at twice the scale.
        runtime.SetScreenSize({1080.0f, 1920.0f});
        try {
            Assets::Scenes::InstallGame(runtime, settings, AssetsDir(options));
        } catch (const std::exception& broken) {
            // Broken assets: no scene has been shown, and none would show right.
            std::cerr << "orvel: " << broken.what() << "\n";
            // Caught on its own, so that broken assets are not reported by the outer handler as a
            // game that stopped.
            return 1;
        }
        // Written by the script's callback during the frames and read once they are over; the
        // callback holds it by reference.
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
            // Attached before the first frame. Read has already refused --report-every without
            // --report.
            report->WriteEvery(runtime, *options.ReportEvery);
        }
        const bool shot = options.Headless ? RunHeadless(runtime, options) : RunInWindow(runtime, options);
        if (report) {
            // Written after a failed script too, so the report shows where the run ended.
            report->Write(runtime);
        }
        int status = scriptFailed ? 1 : 0;
        if (!shot) {
            // The name can be read here because RunHeadless returns false only when a screenshot
            // was asked for; a new way to return false must keep to that.
            std::cerr << "orvel: could not write the screenshot " << *options.Screenshot << "\n";
            status = 1;
        }
        // Asked after the final Write, so that a failure there counts as well.
        if (report && report->Failed()) {
            std::cerr << "orvel: could not write the report " << *options.Report << "\n";
            status = 1;
        }
        return status;
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("The game stopped: ") + error.what());
        std::cerr << "orvel: " << Platform::Log::Mask(error.what()) << "\n";
        return 1;
    }
}
