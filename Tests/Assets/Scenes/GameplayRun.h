#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameplayScene.h"
#include "Core/Common.Utils/TimeService.h"
#include "Platform/Ads/AdMediation.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Tests/Assets/Scenes/BackendQuery.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/RulesBackend.h"
#include "Tests/Support/Waits.h"
#include "Tools/TestBackend/TestBackend.h"

namespace GameplaySceneTests {

// The game brought up as the executable does, against the rules-based backend on loopback, with
// the fixture player (money not 0) whose box opens a second after the player is made. The
// backend's clock stands still until the test lets it run, so the backend earns nothing between
// the load and the claim and pays exactly the offline income the popup showed.
class GameplayRun final {
public:
    static constexpr double LoadedMoney = 1234567.89; // the fixture's
    static constexpr std::chrono::milliseconds IdleSpan{2};

    // `adjust` changes the fixture's start state before the backend takes it.
    explicit GameplayRun(const std::function<void(nlohmann::ordered_json&)>& adjust = {}) {
        Platform::Log::SetConsoleEnabled(false);
        Platform::Tasks::MainThread::Instance().Reset();
        Platform::Ads::AdMediation::Instance().Reset();

        Tests::Support::RulesBackendOptions options;
        auto& state = options.StartState;
        state["Box"]["SpawnTime"] = state["Time"].get<std::int64_t>() + Common::Utils::TimeService::TicksPerSecond;
        if (adjust) {
            adjust(state);
        }
        options.Clock = _clock.Reader();
        backend = Tests::Support::StartRulesBackend(options);

        runtime = std::make_unique<Platform::Engine::Runtime>();
        GameCore::Preloader::BackendSettings settings;
        settings.BaseUrl = backend->BaseUrl();
        Assets::Scenes::InstallGame(*runtime, settings, ORVEL_SOURCE_DIR "/Assets");
        Tests::Support::RunFramesUntil(
            *runtime, [this] { return runtime->ActiveScene().Name() == Assets::Scenes::GameplaySceneName; },
            "the launch to reach the gameplay scene", 1.0f / 60.0f);
    }

    ~GameplayRun() {
        runtime.reset();
        backend->Stop();
        Platform::Tasks::MainThread::Instance().Reset();
        Platform::Ads::AdMediation::Instance().Reset();
        Platform::Log::SetConsoleEnabled(true);
    }

    // From here on the backend's clock is the system's.
    void LetBackendClockRun() { _clock.Release(); }

    // Frames of 1/60 s, each after an idle wait of 2 ms in which the backend's answers are read.
    bool PumpUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        return Tests::Support::RunFramesUntil(*runtime, condition, maxFrames, 1.0f / 60.0f, IdleSpan);
    }
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Tests::Support::Idle(IdleSpan);
            runtime->RunFrame(1.0f / 60.0f);
        }
    }
    void PumpFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            Pump(1);
        }
    }

    // The scene object at a path of names from a root of the active scene ("Canvas/TopPanel").
    Platform::Engine::GameObject& At(const std::string& path) const {
        std::vector<std::string> names;
        for (std::size_t begin = 0;;) {
            const std::size_t end = path.find('/', begin);
            names.push_back(path.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
            if (end == std::string::npos) {
                break;
            }
            begin = end + 1;
        }
        const std::vector<std::shared_ptr<Platform::Engine::GameObject>>* level = &runtime->ActiveScene().Roots();
        Platform::Engine::GameObject* found = nullptr;
        for (const std::string& name : names) {
            found = nullptr;
            for (const auto& object : *level) {
                if (object->Name() == name && !object->IsDestroyed()) {
                    found = object.get();
                    break;
                }
            }
            if (found == nullptr) {
                throw std::out_of_range("no scene object " + path);
            }
            level = &found->Children();
        }
        return *found;
    }
    bool Shown(const std::string& path) const { return At(path).ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) const { return At(path).GetComponent<Platform::UI::Text>()->GetText(); }
    void Click(const std::string& path) const { At(path).GetComponent<Platform::UI::Button>()->Click(); }

    template <typename T>
    std::shared_ptr<T> Resolve() const {
        return runtime->ActiveScene().GetContainer()->Resolve<T>();
    }
    std::shared_ptr<GameCore::Preloader::SessionData> Session() const {
        return runtime->ProjectContainer()->Resolve<GameCore::Preloader::SessionData>();
    }

    std::vector<Tools::TestBackend::RecordedRequest> RequestsTo(const std::string& endpoint) const {
        std::vector<Tools::TestBackend::RecordedRequest> found;
        for (auto& request : backend->Requests()) {
            if (request.Endpoint == endpoint) {
                found.push_back(std::move(request));
            }
        }
        return found;
    }

    // The player's money as the backend holds it, asked by the test itself.
    double BackendMoney() const { return BackendPlayerMoney(backend->Port(), Session()->Token().value()); }

    std::unique_ptr<Tools::TestBackend::TestBackend> backend;
    std::unique_ptr<Platform::Engine::Runtime> runtime;

private:
    // Made with the backend, before any of its players.
    Tests::Support::HeldClock _clock;
};

} // namespace GameplaySceneTests
