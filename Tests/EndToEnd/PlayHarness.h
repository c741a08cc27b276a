#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Platform/Ads/AdMediation.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/ScenePath.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Store/AppStore.h"
#include "Platform/Tasks/MainThread.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Tests/EndToEnd/PlayerView.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/RulesBackend.h"
#include "Tests/Support/Waits.h"
#include "Tools/TestBackend/TestBackend.h"

namespace EndToEnd {

// A player at the first location with two miners of the highest level reached (5), so that one
// merge reaches the sixth level the second location asks for, money for it and for the shop, gems
// for the gem prices, a mission done and the free gem ready. Little income, so that the balances
// of both sides can be compared closely.
inline nlohmann::ordered_json PlayStartState() {
    auto state = nlohmann::ordered_json::parse(Tests::Support::ReadFixture("GameState.json"));
    const std::int64_t now = state["Time"].get<std::int64_t>();
    state["Player"] = {{"Money", 20000.0}, {"Gems", 500}, {"LastUpdate", now - 600LL * 10000000LL}};
    state["Slots"] = {{"Level", 1}};
    nlohmann::ordered_json field = nlohmann::ordered_json::object();
    const std::int32_t levels[12] = {5, 5, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int slot = 0; slot < 12; ++slot) {
        field[std::to_string(slot)] = levels[slot];
    }
    state["Miners"] = {{"Miners", field}, {"MaxLevelAchieved", 5}};
    state["Box"] = {{"SpawnTime", now + 3600LL * 10000000LL}};
    state["Shop"] = {{"BoughtCount", nlohmann::ordered_json::object()}};
    state["Bonuses"] = {{"Bonuses", nlohmann::ordered_json::array()}};
    state["FreeGem"] = {{"UnlockTime", 0}};
    state["Missions"] = {{"Stats", {{"1", 5}, {"2", 3}, {"3", 5}}}, {"Collected", {"1", "2"}}};
    state["Subscription"] = {{"ActiveTill", 0}};
    return state;
}

// The fixture configuration: at the sixth level the strip offers the sixth miner for gems, the
// fifth for an advertisement and the ones below for money.
inline nlohmann::ordered_json PlayConfig() { return nlohmann::ordered_json::parse(Tests::Support::ReadFixture("ConfigSummary.json")); }

// The rules-based test backend on a free loopback port, every new player starting from `state`.
class PlayBackend {
public:
    explicit PlayBackend(const nlohmann::ordered_json& state = PlayStartState(),
                         const nlohmann::ordered_json& config = PlayConfig())
        : PlayBackend(Options(state, config)) {}
    // Options with the start state and configuration left alone are the fixtures', not the
    // play's.
    explicit PlayBackend(Tests::Support::RulesBackendOptions options) : _options(std::move(options)) { StartOn(0); }

    static Tests::Support::RulesBackendOptions Options(const nlohmann::ordered_json& state = PlayStartState(),
                                                       const nlohmann::ordered_json& config = PlayConfig()) {
        Tests::Support::RulesBackendOptions options;
        options.StartState = state;
        options.Config = config;
        return options;
    }
    ~PlayBackend() { server->Stop(); }

    // Stops the server: the port refuses connections until StartAgain.
    void Stop() { server->Stop(); }
    // A new server on the same port and options (its faults from the start among them) that
    // knows nothing of the players before.
    void StartAgain() { StartOn(server->Port()); }

    std::size_t RequestsTo(const std::string& endpoint) const {
        std::size_t count = 0;
        for (const auto& request : server->Requests()) {
            count += request.Endpoint == endpoint ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<Tools::TestBackend::TestBackend> server;

private:
    void StartOn(int port) {
        _options.Port = port;
        server = Tests::Support::StartRulesBackend(_options);
    }

    Tests::Support::RulesBackendOptions _options;
};

// One phone running the game as the executable sets it up, on its own device identifier.
class Device {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    Device(PlayBackend& backend, const std::string& deviceId) : _backend(backend) {
        Platform::Log::SetConsoleEnabled(false);
        Platform::Tasks::MainThread::Instance().Reset();
        Platform::Ads::AdMediation::Instance().Reset();
        Platform::Store::AppStore::Instance().Reset();
        ::setenv("ORVEL_DEVICE_ID", deviceId.c_str(), 1);
        runtime = std::make_unique<Platform::Engine::Runtime>();
        GameCore::Preloader::BackendSettings settings;
        settings.BaseUrl = backend.server->BaseUrl();
        Assets::Scenes::InstallGame(*runtime, settings, ORVEL_SOURCE_DIR "/Assets");
        Tests::Support::RunFramesUntil(*runtime, [this] { return InGameplay(); },
                                       "the launch to reach the gameplay scene", Frame);
    }
    ~Device() {
        runtime.reset();
        Platform::Tasks::MainThread::Instance().Reset();
        Platform::Ads::AdMediation::Instance().Reset();
        Platform::Store::AppStore::Instance().Reset();
        ::unsetenv("ORVEL_DEVICE_ID");
        Platform::Log::SetConsoleEnabled(true);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool InGameplay() const { return runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName; }

    // Fixed frames, each followed by a short idle wait, as the game's own loop spends it: the
    // backend's answers are read as they arrive, however loaded the machine is.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Idle();
            runtime->RunFrame(Frame);
        }
    }
    bool PumpUntil(const std::function<bool()>& condition, int maxFrames = 3000) {
        return Tests::Support::RunFramesUntil(*runtime, condition, maxFrames, Frame);
    }
    void Idle() { Tests::Support::Idle(); }

    // Input steps on scene paths, played to their end.
    void Play(const Platform::Input::InputScript& script, int framesAfter = 3) {
        std::string failure;
        const auto hook = script.Attach(*runtime, [&failure](const std::string& message) { failure = message; });
        Pump(static_cast<int>(script.StepCount()) + 2);
        runtime->RemoveHook(hook);
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
        Pump(framesAfter);
    }
    void Tap(const std::string& path) { Play(Platform::Input::InputScript().Tap(path)); }
    void Drag(const std::string& from, const std::string& to) { Play(Platform::Input::InputScript().Drag(from, to)); }

    // An active object at the path (as input steps name them).
    bool Shown(const std::string& path) const {
        return Platform::Engine::FindActiveByPath(runtime->ActiveScene(), path) != nullptr;
    }

    template <typename T>
    std::shared_ptr<T> Resolve() const {
        return runtime->ActiveScene().GetContainer()->Resolve<T>();
    }
    std::shared_ptr<GameCore::Preloader::SessionData> Session() const {
        return runtime->ProjectContainer()->Resolve<GameCore::Preloader::SessionData>();
    }
    std::string Token() const { return Session()->Token().value(); }

    // The client's own record of its player, read as the backend reads its copy.
    PlayerView Client() const {
        namespace Repository = Orvel::Core::State::Repository;
        const std::string token = Token();
        PlayerView view;
        const auto player = Resolve<Repository::PlayerRepository>()->Get(token);
        view.Money = player->Money();
        view.Gems = player->Gems();
        view.Location = Resolve<Repository::PlayerSlotsRepository>()->Get(token)->Level();
        const auto miners = Resolve<Repository::PlayerMinersRepository>()->Get(token);
        const auto records = Resolve<Repository::MinerRepository>();
        const auto config = Resolve<Orvel::Core::State::Config::GameConfig>();
        view.MaxLevel = miners->MaxLevelAchieved();
        for (std::int32_t slot = 0; slot < miners->Miners().Count(); ++slot) {
            const auto& id = miners->Miners()[slot];
            if (id) {
                view.Field[slot] = config->Miners()->Get(records->Get(*id)->ConfigId())->Level();
            } else if (slot < miners->Size()) {
                view.Field[slot] = 0;
            }
        }
        return view;
    }
    PlayerView Backend() const { return BackendPlayer(_backend.server->Port(), Token()); }

    std::unique_ptr<Platform::Engine::Runtime> runtime;

private:
    PlayBackend& _backend;
};

// Both sides hold the same player: the same gems, location and field, and money within what the
// field earns in the few seconds by which their clocks may differ.
::testing::AssertionResult Agree(const Device& device);

} // namespace EndToEnd
