/*
 * Runs two benchmarks against one shared backend and reports times measured by hand. The launch
 * benchmark creates a new runtime for each iteration and steps it until a frame has run in the
 * gameplay scene. The floor benchmark logs in once for a token, then times five blocking requests
 * per iteration. Manual timing keeps the teardown of the runtime and the reset of the main thread
 * out of the launch figure.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
#include "Tests/Support/Fixtures.h"
#include "Tools/TestBackend/RulesGameEndpoints.h"
#include "Tools/TestBackend/TestBackend.h"

// The launch against the rules-based test backend on loopback, from the start of the run to the
// end of the first frame of the gameplay scene, with frames paced at 60 a second as the
// executable paces them; and beside it the floor: the launch's five requests sent one after
// another on one connection, with nothing else to do. Goal: the launch within five round trips
// of the floor plus 100 ms.
namespace {

using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;

// The first call starts the backend and later calls return the same one, so its start-up falls
// outside the timed spans: both benchmarks call this before their loops. Console logging is
// switched off along with it.
Tools::TestBackend::TestBackend& Backend() {
    static std::unique_ptr<Tools::TestBackend::TestBackend> backend = [] {
        Platform::Log::SetConsoleEnabled(false);
        Tools::TestBackend::RulesGameOptions rules;
        rules.ConfigText = Tests::Support::ReadFixture("ConfigSummary.json");
        rules.StartStateText = Tests::Support::ReadFixture("GameState.json");
        Tools::TestBackend::TestBackendOptions options;
        options.Game = std::make_shared<Tools::TestBackend::RulesGameEndpoints>(std::move(rules));
        auto started = std::make_unique<Tools::TestBackend::TestBackend>(options);
        started->Start();
        return started;
    }();
    return *backend;
}

// The library expects seconds as a floating-point number, so 250 ms is passed as 0.25.
void SetSeconds(benchmark::State& state, Clock::duration elapsed) {
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
}

void BM_LaunchToFirstGameplayFrame(benchmark::State& state) {
    auto& backend = Backend();
    for (auto _ : state) {
        const auto started = Clock::now();
        // Declared outside the block so the result outlives the runtime; still empty after the
        // block means the launch failed.
        std::optional<Clock::duration> elapsed;
        {
            // The block destroys the runtime before the main thread is reset and before the next
            // iteration creates another.
            Platform::Engine::Runtime runtime;
            runtime.SetScreenSize({1080.0f, 1920.0f});
            GameCore::Preloader::BackendSettings settings;
            settings.BaseUrl = backend.BaseUrl();
            Assets::Scenes::InstallGame(runtime, settings, ORVEL_SOURCE_DIR "/Assets");
            Platform::Engine::FramePacer pacer(
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds)));
            // The limit of 600 frames, about ten seconds at this pace, ends a launch that gets
            // stuck.
            for (int frame = 0; frame < 600 && !elapsed; ++frame) {
                // Read before the frame runs. If the scene changes during frame 40, this is first
                // true at frame 41, so the time includes one whole frame begun in gameplay.
                const bool inGameplay = runtime.ActiveScene().Name() == Assets::Scenes::GameplaySceneName;
                runtime.RunFrame(FrameSeconds);
                if (inGameplay) {
                    elapsed = Clock::now() - started;
                } else {
                    // Waiting only after frames that do not finish the launch keeps the last
                    // frame's idle time out of the result.
                    pacer.WaitForNextFrame(runtime);
                }
            }
        }
        Platform::Tasks::MainThread::Instance().Reset();
        if (!elapsed) {
            state.SkipWithError("the launch never reached the gameplay scene");
            return;
        }
        SetSeconds(state, *elapsed);
    }
}
BENCHMARK(BM_LaunchToFirstGameplayFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FiveSequentialLaunchRequestsOnOneConnection(benchmark::State& state) {
    auto& backend = Backend();
    const std::string base = backend.BaseUrl();
    Platform::Http::HttpClient client;
    // Turns the asynchronous client into a blocking call: it polls until the callback has filled
    // done. The callback writes to a local variable, so the function must not return earlier.
    // Paths have no leading slash, so the base address has to end with one.
    auto exchange = [&](const std::string& path) {
        std::optional<Platform::Http::Completion> done;
        client.Send(Platform::Http::Request::Get(base + path), [&](const Platform::Http::Completion& c) { done = c; });
        while (!done) {
            client.WaitAndPoll(std::chrono::milliseconds(50));
        }
        return *done;
    };
    // This untimed login supplies the token for the game paths and lets the client make its first
    // contact before measuring.
    const auto login = exchange("user/login?deviceId=bench-device").Body;
    // The searched marker is 9 characters long, so from lands on the token's first character, and
    // the token runs to the next quote. The answer must have no space after the colon.
    const auto from = login.find("\"Token\":\"") + 9;
    const std::string token = login.substr(from, login.find('"', from) - from);
    for (auto _ : state) {
        const auto started = Clock::now();
        exchange("status");
        exchange("version");
        exchange("user/login?deviceId=bench-device");
        exchange("game/" + token + "/getConfig");
        exchange("game/" + token + "/getState");
        SetSeconds(state, Clock::now() - started);
    }
}
BENCHMARK(BM_FiveSequentialLaunchRequestsOnOneConnection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
