#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Bench/Support/FullFieldGame.h"
#include "Bench/Loop/MallocCounter.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/ScenePath.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/Sdl/WindowHost.h"
#include "Platform/Tasks/MainThread.h"
#include "Platform/Tween/TweenManager.h"
#include "Tools/TestBackend/TestBackend.h"

// The shipped paced loops measured from outside, each beside its floor in the same run: the
// floor and the game take turns of a second, so both see the same load of the machine. CPU is
// the main thread's (the in-process test backend has threads of its own), allocations are C
// allocations on the main thread (malloc and friends, so the driver's and libraries' count too),
// both per frame over whole turns, with the game waiting between frames as it ships.
//
// Goals, read by hand: headless paced idle at most 2x a bare 60 Hz wake-up (ratio_to_floor),
// windowed idle on a still field at most 2x a bare window presenting a cleared frame and at most
// 3x while something on it animates, no allocation per frame; the window's memory at most 1.3x
// the bare window's (below). ORVEL_BENCH_SECONDS sets the measured seconds of each side (4 unless
// given; the README's figures take 60).
namespace {

using Clock = std::chrono::steady_clock;
constexpr float FrameSeconds = 1.0f / 60.0f;
const auto FramePeriod =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds));

// A count of seconds from the environment, or the fallback when it is unset or not a count.
int SecondsFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const long seconds = std::strtol(text, &end, 10);
    return *end == '\0' && seconds >= 0 && seconds <= 3600 ? static_cast<int>(seconds) : fallback;
}

int SecondsPerSide() {
    const int seconds = SecondsFromEnvironment("ORVEL_BENCH_SECONDS", 4);
    return seconds > 0 ? seconds : 4;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Tally {
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    std::uint64_t mallocs = 0;
    std::int64_t frames = 0;

    double CpuMicrosecondsPerFrame() const { return frames > 0 ? cpuSeconds * 1e6 / static_cast<double>(frames) : 0.0; }
    double CpuPercent() const { return wallSeconds > 0.0 ? 100.0 * cpuSeconds / wallSeconds : 0.0; }
    double MallocsPerFrame() const {
        return frames > 0 ? static_cast<double>(mallocs) / static_cast<double>(frames) : 0.0;
    }
};

// Runs frame() (which waits for its own deadline) for a second and adds it to the tally.
template <typename Frame>
void Turn(Tally& tally, Frame&& frame) {
    const auto wallStart = Clock::now();
    const double cpuStart = ThreadCpuSeconds();
    const std::uint64_t mallocStart = Bench::MainThreadMallocs();
    std::int64_t frames = 0;
    while (Clock::now() - wallStart < std::chrono::seconds(1)) {
        frame();
        ++frames;
    }
    tally.mallocs += Bench::MainThreadMallocs() - mallocStart;
    tally.cpuSeconds += ThreadCpuSeconds() - cpuStart;
    tally.wallSeconds += std::chrono::duration<double>(Clock::now() - wallStart).count();
    tally.frames += frames;
}

// The bare 60 Hz wake-up: a deadline a frame, nothing done.
class BareWakeUp {
public:
    void Frame() {
        _due += FramePeriod;
        if (_due < Clock::now()) {
            _due = Clock::now();
        }
        std::this_thread::sleep_until(_due);
    }

private:
    Clock::time_point _due = Clock::now();
};

// The bare window: 540 x 960 with the game's flags, SDL's software renderer, events polled and a
// cleared frame presented each frame by deadlines.
class BareWindow {
public:
    BareWindow() : _library(Platform::Sdl::SdlLibrary::Acquire()) {
        _window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        _renderer = _window != nullptr ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }
    ~BareWindow() {
        if (_renderer != nullptr) {
            SDL_DestroyRenderer(_renderer);
        }
        if (_window != nullptr) {
            SDL_DestroyWindow(_window);
        }
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    bool Ready() const { return _renderer != nullptr; }
    void Frame() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(_renderer, 30, 40, 60, 255);
        SDL_RenderClear(_renderer);
        SDL_RenderPresent(_renderer);
        _wakeUp.Frame();
    }

private:
    std::shared_ptr<Platform::Sdl::SdlLibrary> _library;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    BareWakeUp _wakeUp;
};

struct PlayingGame {
    std::unique_ptr<Tools::TestBackend::TestBackend> backend;
    std::unique_ptr<Platform::Engine::Runtime> runtime;

    ~PlayingGame() {
        runtime.reset();
        if (backend) {
            backend->Stop();
        }
        Platform::Tasks::MainThread::Instance().Reset();
    }
    bool OnTheField() const { return runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName; }
};

// The game on a full field (every slot holding a miner, the box far off) against an in-process
// test backend, past the launch and the offline income.
// Given a backend's address, the game plays against that one (of another process) instead.
std::unique_ptr<PlayingGame> Launch(const std::string& backendUrl = {}) {
    Platform::Log::SetConsoleEnabled(false);
    auto game = std::make_unique<PlayingGame>();
    if (backendUrl.empty()) {
        game->backend = Bench::Support::FullFieldBackend();
        game->backend->Start();
    }
    game->runtime = std::make_unique<Platform::Engine::Runtime>();
    auto& runtime = *game->runtime;
    runtime.SetScreenSize({1080.0f, 1920.0f});
    GameCore::Preloader::BackendSettings settings;
    settings.BaseUrl = backendUrl.empty() ? game->backend->BaseUrl() : backendUrl;
    Assets::Scenes::InstallGame(runtime, settings, ORVEL_SOURCE_DIR "/Assets");
    Platform::Engine::FramePacer pacer(FramePeriod);
    for (int frame = 0; frame < 3000 && !game->OnTheField(); ++frame) {
        runtime.RunFrame(FrameSeconds);
        pacer.WaitForNextFrame(runtime);
    }
    Platform::Input::InputScript().Wait(30).Tap("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton").Attach(runtime);
    for (int frame = 0; frame < 120; ++frame) {
        runtime.RunFrame(FrameSeconds);
        pacer.WaitForNextFrame(runtime);
    }
    return game;
}

double PerFrame(double amount, std::int64_t frames) {
    return amount / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

void Report(benchmark::State& state, const Tally& floor, const Tally& game) {
    state.counters["floor_cpu_us_per_frame"] = floor.CpuMicrosecondsPerFrame();
    state.counters["game_cpu_us_per_frame"] = game.CpuMicrosecondsPerFrame();
    state.counters["floor_cpu_%"] = floor.CpuPercent();
    state.counters["game_cpu_%"] = game.CpuPercent();
    const double floorPerFrame = PerFrame(floor.cpuSeconds, floor.frames);
    state.counters["ratio_to_floor"] = floorPerFrame > 0.0 ? PerFrame(game.cpuSeconds, game.frames) / floorPerFrame : 0.0;
    state.counters["floor_mallocs_per_frame"] = floor.MallocsPerFrame();
    state.counters["game_mallocs_per_frame"] = game.MallocsPerFrame();
    state.counters["game_frames_per_s"] =
        game.wallSeconds > 0.0 ? static_cast<double>(game.frames) / game.wallSeconds : 0.0;
}

// Paced play on the field before the measure, so that it is of play in its steady state: the
// hint's first start, the first flying bonus (20 s in, crossing for up to 12 s), and the first
// blocks of the recycling pool and the lists their first use grows; in a window also the art and
// glyphs rasterized as they first show and their textures. Their allocations are reported apart
// (warm_up_mallocs). ORVEL_BENCH_WARM_UP_SECONDS shortens it, for a smoke run.
int WarmUpSeconds() { return SecondsFromEnvironment("ORVEL_BENCH_WARM_UP_SECONDS", 40); }

void BM_HeadlessPacedIdleAgainstBareWakeUp(benchmark::State& state) {
    auto game = Launch();
    if (!game->OnTheField()) {
        state.SkipWithError("the launch never reached the gameplay scene");
        return;
    }
    const auto playFrame = [&](Platform::Engine::FramePacer& pacer) {
        game->runtime->RunFrame(FrameSeconds);
        pacer.WaitForNextFrame(*game->runtime);
    };
    Tally warmUp;
    Platform::Engine::FramePacer warmUpPacer(FramePeriod);
    for (int second = 0; second < WarmUpSeconds(); ++second) {
        Turn(warmUp, [&] { playFrame(warmUpPacer); });
    }
    Bench::TraceMainThreadMallocs(false);
    Tally floor;
    Tally played;
    for (auto _ : state) {
        BareWakeUp bare;
        Platform::Engine::FramePacer pacer(FramePeriod);
        for (int turn = 0; turn < SecondsPerSide(); ++turn) {
            Turn(floor, [&] { bare.Frame(); });
            pacer = Platform::Engine::FramePacer(FramePeriod);
            std::int64_t frame = played.frames;
            Turn(played, [&] {
                Bench::TraceMainThreadMallocs(true, frame++);
                playFrame(pacer);
                Bench::TraceMainThreadMallocs(false);
            });
        }
    }
    Report(state, floor, played);
    state.counters["warm_up_mallocs"] = static_cast<double>(warmUp.mallocs);
}
BENCHMARK(BM_HeadlessPacedIdleAgainstBareWakeUp)->Iterations(1)->Unit(benchmark::kSecond);

// What moves on the field while the window is measured: nothing (the tweens stopped, the idle
// hint put away), the idle hint alone (its hand comes 2.5 s after the last touch), or all that
// moves as the game ships (besides the hint, every miner on a powered slot shakes without end).
enum class FieldMotion { Still, HintOnly, AsShipped };

void WindowedOnTheField(benchmark::State& state, FieldMotion motion) {
    Platform::Sdl::SdlLibrary::UseHeadlessVideo();
    auto game = Launch();
    BareWindow bare;
    if (!game->OnTheField() || !bare.Ready()) {
        state.SkipWithError("no gameplay scene or no window");
        return;
    }
    Platform::Sdl::WindowOptions options;
    options.accelerated = false;
    Platform::Sdl::WindowHost host(*game->runtime, options, ORVEL_SOURCE_DIR "/Assets");
    // The measure is of the field as it idles, after the warm-up. Stopping the tweens over its
    // first second also ends each flying bonus's crossings, one a frame.
    const bool stopTweens = motion != FieldMotion::AsShipped;
    if (motion == FieldMotion::Still) {
        if (auto* hint = Platform::Engine::FindActiveByPath(game->runtime->ActiveScene(), "Canvas/Overlay/Tooltip")) {
            hint->SetActive(false);
        }
    }
    Tally warmUp;
    Platform::Engine::FramePacer pacer(FramePeriod);
    Turn(warmUp, [&] {
        if (stopTweens) {
            Platform::Tween::TweenManager::Main().KillAll();
        }
        host.RunFrame(FrameSeconds);
        pacer.WaitForNextFrame(*game->runtime);
    });
    for (int second = 1; second < WarmUpSeconds(); ++second) {
        Turn(warmUp, [&] {
            host.RunFrame(FrameSeconds);
            pacer.WaitForNextFrame(*game->runtime);
        });
    }
    Bench::TraceMainThreadMallocs(false);
    Tally floor;
    Tally played;
    const std::uint64_t shownBefore = host.PresentedFrames();
    double repainted = 0.0;
    for (auto _ : state) {
        for (int turn = 0; turn < SecondsPerSide(); ++turn) {
            Turn(floor, [&] { bare.Frame(); });
            pacer = Platform::Engine::FramePacer(FramePeriod);
            std::int64_t frame = played.frames;
            Turn(played, [&] {
                Bench::TraceMainThreadMallocs(true, frame++);
                const std::uint64_t shown = host.PresentedFrames();
                host.RunFrame(FrameSeconds);
                if (host.PresentedFrames() != shown) {
                    repainted += static_cast<double>(host.GetWindow().GetCanvas().RepaintedPixels());
                }
                pacer.WaitForNextFrame(*game->runtime);
                Bench::TraceMainThreadMallocs(false);
            });
        }
    }
    Report(state, floor, played);
    const Platform::Sdl::Canvas& canvas = host.GetWindow().GetCanvas();
    state.counters["repainted_%"] =
        100.0 * PerFrame(repainted, played.frames) / static_cast<double>(std::max(canvas.Width() * canvas.Height(), 1));
    state.counters["shown_frames_%"] =
        100.0 * PerFrame(static_cast<double>(host.PresentedFrames() - shownBefore), played.frames);
    state.counters["warm_up_mallocs"] = static_cast<double>(warmUp.mallocs);
}

void BM_WindowedIdleOnAStillFieldAgainstBareWindow(benchmark::State& state) {
    WindowedOnTheField(state, FieldMotion::Still);
}
BENCHMARK(BM_WindowedIdleOnAStillFieldAgainstBareWindow)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowedIdleOnAFieldWithTheHintAgainstBareWindow(benchmark::State& state) {
    WindowedOnTheField(state, FieldMotion::HintOnly);
}
BENCHMARK(BM_WindowedIdleOnAFieldWithTheHintAgainstBareWindow)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowedIdleOnTheFieldAgainstBareWindow(benchmark::State& state) {
    WindowedOnTheField(state, FieldMotion::AsShipped);
}
BENCHMARK(BM_WindowedIdleOnTheFieldAgainstBareWindow)->Iterations(1)->Unit(benchmark::kSecond);

// ---- memory: each side in a process of its own, this same program ----

// The side a child run measures ("bare" or "game"), the backend the game plays against, and the
// file that takes the child's figures.
constexpr const char* MemorySideVariable = "ORVEL_BENCH_MEMORY_SIDE";
constexpr const char* MemoryBackendVariable = "ORVEL_BENCH_MEMORY_BACKEND";
constexpr const char* MemoryOutVariable = "ORVEL_BENCH_MEMORY_OUT";

struct Resident {
    double mebibytes = 0.0;
    double peakMebibytes = 0.0;
};

// The process's resident and peak resident memory, from /proc/self/status.
Resident OwnResident() {
    Resident resident;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        double kibibytes = 0.0;
        fields >> name >> kibibytes;
        if (name == "VmRSS:") {
            resident.mebibytes = kibibytes / 1024.0;
        } else if (name == "VmHWM:") {
            resident.peakMebibytes = kibibytes / 1024.0;
        }
    }
    return resident;
}

// A child run: the bare window, or the game in a window on the field against the parent's
// backend, for the seconds of a side; then its memory goes to the out file.
void MemorySide(benchmark::State& state) {
    const std::string side = std::getenv(MemorySideVariable);
    const char* out = std::getenv(MemoryOutVariable);
    const char* backend = std::getenv(MemoryBackendVariable);
    Platform::Sdl::SdlLibrary::UseHeadlessVideo();
    const auto seconds = std::chrono::seconds(SecondsPerSide());
    const auto write = [out](const Resident& resident) {
        std::ofstream(out != nullptr ? out : "/dev/null") << resident.mebibytes << ' ' << resident.peakMebibytes;
    };
    for (auto _ : state) {
        if (side == "bare") {
            // Linking a library is not all a process pays for it: the bare window starts the
            // libraries the game starts before it plays (the HTTP client's, with its TLS, and the
            // log), so that only what the game does with them counts.
            curl_global_init(CURL_GLOBAL_DEFAULT);
            Platform::Log::SetConsoleEnabled(false);
            Platform::Log::SetLevel(Platform::Log::CurrentLevel()); // makes the logger, writing nothing
            BareWindow bare;
            for (const auto start = Clock::now(); Clock::now() - start < seconds;) {
                bare.Frame();
            }
            // Measured while the window is still there, as the game is: its pixels are the
            // larger part of what a window holds.
            if (bare.Ready()) {
                write(OwnResident());
            }
            continue;
        }
        auto game = Launch(backend != nullptr ? backend : "");
        if (!game->OnTheField()) {
            continue;
        }
        Platform::Sdl::WindowOptions options;
        options.accelerated = false;
        Platform::Sdl::WindowHost host(*game->runtime, options, ORVEL_SOURCE_DIR "/Assets");
        Platform::Engine::FramePacer pacer(FramePeriod);
        for (const auto start = Clock::now(); Clock::now() - start < seconds;) {
            host.RunFrame(FrameSeconds);
            pacer.WaitForNextFrame(*game->runtime);
        }
        // Measured while the game still runs.
        write(OwnResident());
    }
}

// Registered only in a child run, which names it alone.
[[maybe_unused]] const bool MemorySideRegistered = [] {
    if (std::getenv(MemorySideVariable) != nullptr) {
        benchmark::RegisterBenchmark("MemorySide", MemorySide)->Iterations(1);
    }
    return true;
}();

// Runs this program again as one side and reads its figures; none when it failed.
std::optional<Resident> MeasureSide(const std::string& side, const std::string& backendUrl) {
    char outPath[] = "/tmp/orvel-bench-memory-XXXXXX";
    const int outFile = mkstemp(outPath);
    if (outFile < 0) {
        return std::nullopt;
    }
    close(outFile);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    environment.push_back(std::string(MemorySideVariable) + "=" + side);
    environment.push_back(std::string(MemoryBackendVariable) + "=" + backendUrl);
    environment.push_back(std::string(MemoryOutVariable) + "=" + outPath);
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--benchmark_filter=^MemorySide/";
    std::array<char*, 3> argv{program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    std::optional<Resident> result;
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        Resident resident;
        std::ifstream in(outPath);
        if (in >> resident.mebibytes >> resident.peakMebibytes) {
            result = resident;
        }
    }
    std::remove(outPath);
    return result;
}

// Goal, read by hand: the game in a window on the field holds at most 1.3x the memory of the bare
// window, each measured as the resident memory of a process of this program (so both load the same
// libraries) after the seconds of a side. The game plays against a backend in this process.
void BM_WindowedMemoryOnTheFieldAgainstBareWindow(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    auto backend = Bench::Support::FullFieldBackend();
    backend->Start();
    std::optional<Resident> bare;
    std::optional<Resident> game;
    for (auto _ : state) {
        bare = MeasureSide("bare", backend->BaseUrl());
        game = MeasureSide("game", backend->BaseUrl());
    }
    backend->Stop();
    if (!bare || !game) {
        state.SkipWithError("a side's run failed");
        return;
    }
    state.counters["floor_MiB"] = bare->mebibytes;
    state.counters["game_MiB"] = game->mebibytes;
    state.counters["ratio_to_floor"] = bare->mebibytes > 0.0 ? game->mebibytes / bare->mebibytes : 0.0;
    state.counters["floor_peak_MiB"] = bare->peakMebibytes;
    state.counters["game_peak_MiB"] = game->peakMebibytes;
}
BENCHMARK(BM_WindowedMemoryOnTheFieldAgainstBareWindow)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
