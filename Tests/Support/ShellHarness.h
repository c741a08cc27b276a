#pragma once

#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/LocalAppInstaller.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PurchaseLedger.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/FakeResourceHelper.h"
#include "Tests/Support/StandInContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tests::Support {

// The game core and the shell installed headless by the game's own installer on the plain
// container, with a session, a clock the test moves, seeded dice and every game event recorded
// in order. The run-wide objects the gameplay scene takes from its parent in the game stand in
// here (the session, the RestAPI, the alerts, the purchase ledger and resource lookups that name
// the prizes). Without a RestAPI given, one over a client of an unused loopback address is bound
// (for tests that send nothing).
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
        auto container = std::make_shared<StandInContainer>();
        container->StandIn<Common::Utils::RandomExecutor>(std::make_shared<Common::Utils::RandomExecutor>(seed));
        container->StandIn<Common::Utils::TimeService>(
            std::make_shared<Common::Utils::TimeService>([now = Now] { return *now; }));
        container->StandIn<GameCore::Preloader::SessionData>(Session);
        container->StandIn<GameCore::Preloader::RestAPI>(std::move(restAPI));
        container->StandIn<GameCore::Connectors::AlertConnector>(Alerts);
        container->StandIn<GameCore::Services::PurchaseLedger>(std::make_shared<GameCore::Services::PurchaseLedger>());
        container->StandIn<UI::Utils::IResourceHelper>(std::make_shared<FakeResourceHelper>());
        GameCore::LocalAppInstaller installer(container, Config);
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
