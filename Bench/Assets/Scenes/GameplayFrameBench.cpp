#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Bench/Support/FullFieldGame.h"
#include "Bench/Support/AllocationCounter.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
#include "Tools/TestBackend/TestBackend.h"

// One headless gameplay frame, unpaced, with the whole scene built (every tab screen, the
// panels, the strip and the popups) and every slot of the field holding a miner, once the launch
// and the offline income are over; beside it the floor: a plain loop crediting 64 earning rates
// over the frame. Goals, read by hand: the frame under 1% of 16.7 ms, no heap allocation per
// frame (allocating_frames_% shows how many frames allocated at all), and the process's peak
// memory (peak_rss_mb) under 30 MB.
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

struct PlayingGame {
    std::unique_ptr<Tools::TestBackend::TestBackend> backend;
    std::unique_ptr<Platform::Engine::Runtime> runtime;
};

// Launched for each run of the benchmark: one runtime may exist at a time in the process.
PlayingGame Launch() {
    return [] {
        Platform::Log::SetConsoleEnabled(false);
        PlayingGame started;
        started.backend = Bench::Support::FullFieldBackend();
        started.backend->Start();
        started.runtime = std::make_unique<Platform::Engine::Runtime>();
        GameCore::Preloader::BackendSettings settings;
        settings.BaseUrl = started.backend->BaseUrl();
        Assets::Scenes::InstallGame(*started.runtime, settings, ORVEL_SOURCE_DIR "/Assets");
        auto& runtime = *started.runtime;
        runtime.RunUntil(
            [&runtime] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return runtime.ActiveScene().Name() == Assets::Scenes::GameplaySceneName;
            },
            3000, FrameSeconds);
        Platform::Input::InputScript().Wait(30).Tap("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton").Attach(runtime);
        for (int frame = 0; frame < 600; ++frame) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            runtime.RunFrame(FrameSeconds);
        }
        return started;
    }();
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_GameplayFrameOnAFullField(benchmark::State& state) {
    PlayingGame game = Launch();
    if (game.runtime->ActiveScene().Name() != Assets::Scenes::GameplaySceneName) {
        state.SkipWithError("the launch never reached the gameplay scene");
    } else {
        // Which frames allocate tells a steady cost from the one of an animation step starting.
        std::int64_t allocatingFrames = 0;
        {
            Bench::AllocationsPerIteration allocations(state);
            for (auto _ : state) {
                const std::uint64_t before = Bench::AllocationCounter::Total();
                game.runtime->RunFrame(FrameSeconds);
                allocatingFrames += Bench::AllocationCounter::Total() != before ? 1 : 0;
            }
        }
        state.counters["allocating_frames_%"] =
            100.0 * static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    }
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
    game.runtime.reset();
    game.backend->Stop();
    Platform::Tasks::MainThread::Instance().Reset();
}
// Fixed iterations: each run launches the game once.
BENCHMARK(BM_GameplayFrameOnAFullField)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_FloorCreditingSixtyFourRates(benchmark::State& state) {
    std::array<double, 64> rates{};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        rates[i] = 1.5 * static_cast<double>(i + 1);
    }
    double money = 0.0;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rates);
        for (const double rate : rates) {
            money += rate * FrameSeconds;
        }
        benchmark::DoNotOptimize(money);
    }
}
BENCHMARK(BM_FloorCreditingSixtyFourRates)->Unit(benchmark::kMicrosecond);

} // namespace
