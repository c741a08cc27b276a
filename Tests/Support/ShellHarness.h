#pragma once

#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"
#include "Scripts/GameCore/Commands/OrvelsCommandProcessor.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/FlyingBonuses.h"
#include "Scripts/GameCore/Services/GameLoop.h"
#include "Scripts/GameCore/Services/GameStateApplier.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Tests/Support/CoreHarness.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tests::Support {

// The core's installer with the test's clock and seed, plus the run-wide objects given by the
// test and the shell's own bindings (the game loop, the frame clock, the flying bonuses, the
// state applier, the two shell command processors and the action proxy).
class ShellTestInstaller final : public DrivenGameInstaller {
public:
    ShellTestInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory,
                       std::shared_ptr<Orvel::Core::State::Config::GameConfig> config,
                       std::shared_ptr<std::int64_t> now, std::int32_t seed,
                       std::shared_ptr<GameCore::Preloader::SessionData> session,
                       std::shared_ptr<GameCore::Preloader::RestAPI> restAPI,
                       std::shared_ptr<GameCore::Connectors::AlertConnector> alerts)
        : DrivenGameInstaller(std::move(factory), std::move(config), std::move(now), seed),
          _session(std::move(session)), _restAPI(std::move(restAPI)), _alerts(std::move(alerts)) {}

protected:
    void InstallBindings() override {
        using namespace GameCore::Services;
        using Orvel::Core::Commands::Base::IGameCommandProcessor;
        DrivenGameInstaller::InstallBindings();
        _container.RegisterInstance<GameCore::Preloader::SessionData>(_session);
        _container.RegisterInstance<GameCore::Preloader::RestAPI>(_restAPI);
        _container.RegisterInstance<GameCore::Connectors::AlertConnector>(_alerts);
        _container.Register<GameStateApplier>();
        _container.RegisterSingleton<GameLoop>();
        _container.RegisterSingleton<FlyingBonuses>();
        _container.RegisterSingleton<TimerService>();
        _container.Register<IGameCommandProcessor, GameCore::Commands::AddMinerCommandProcessor>(Common::DI::CollectionItem);
        _container.Register<IGameCommandProcessor, GameCore::Commands::OrvelsCommandProcessor>(Common::DI::CollectionItem);
        _container.RegisterSingleton<PlayerActionProxy>();
    }

private:
    std::shared_ptr<GameCore::Preloader::SessionData> _session;
    std::shared_ptr<GameCore::Preloader::RestAPI> _restAPI;
    std::shared_ptr<GameCore::Connectors::AlertConnector> _alerts;
};

// The game core and the shell installed headless on the plain container, with a session, a
// clock the test moves and every game event recorded in order. Without a RestAPI given, one
// over a client of an unused loopback address is bound (for tests that send nothing).
class ShellHarness final {
public:
    static constexpr std::int64_t Start = CoreHarness::Start;
    static constexpr std::int64_t TicksPerSecond = CoreHarness::TicksPerSecond;

    explicit ShellHarness(std::shared_ptr<Orvel::Core::State::Config::GameConfig> config,
                          std::shared_ptr<GameCore::Preloader::RestAPI> restAPI = nullptr, std::int32_t seed = 7)
        : Config(std::move(config)), Now(std::make_shared<std::int64_t>(Start)),
          Session(std::make_shared<GameCore::Preloader::SessionData>()),
          Alerts(std::make_shared<GameCore::Connectors::AlertConnector>()) {
        if (!restAPI) {
            GameCore::Preloader::RestClientSettings settings;
            settings.BaseUrl = "http://127.0.0.1:9/";
            restAPI = std::make_shared<GameCore::Preloader::RestAPI>(
                std::make_shared<GameCore::Preloader::RestClient>(settings));
        }
        auto container = std::make_shared<Common::DI::ServiceContainer>();
        ShellTestInstaller installer(container, Config, Now, seed, Session, std::move(restAPI), Alerts);
        Provider = installer.Install();
        _subscription = Resolve<Orvel::Core::State::Services::EventSubscriptionService>()
                            ->Subscribe<Orvel::Core::State::Events::Base::GameEvent>(
                                [this](const Orvel::Core::State::Events::Base::GameEvent& event) {
                                    Names.push_back(ClassName(typeid(event)));
                                });
    }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return Provider->Resolve<T>();
    }

    // Stores the launch values as the preloader does.
    void Launch(const std::string& token, Orvel::Core::Network::Data::GameState state) {
        Session->Setup(token, std::nullopt, Config,
                       std::make_shared<Orvel::Core::Network::Data::GameState>(std::move(state)));
    }

    void Advance(double seconds) { *Now += static_cast<std::int64_t>(seconds * TicksPerSecond); }

    // The class names of the events seen since the last call, which forgets them.
    std::vector<std::string> TakeNames() { return std::exchange(Names, {}); }

    std::shared_ptr<Orvel::Core::State::Config::GameConfig> Config;
    std::shared_ptr<std::int64_t> Now;
    std::shared_ptr<GameCore::Preloader::SessionData> Session;
    std::shared_ptr<GameCore::Connectors::AlertConnector> Alerts;
    std::shared_ptr<Common::DI::IServiceProvider> Provider;
    std::vector<std::string> Names;

private:
    Common::Utils::DisposablePtr _subscription;
};

} // namespace Tests::Support
