#pragma once

#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Launcher/GameInstaller.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"
#include "Scripts/GameCore/Commands/OrvelsCommandProcessor.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Connectors/BalanceConnector.h"
#include "Scripts/GameCore/Connectors/BonusConnector.h"
#include "Scripts/GameCore/Connectors/EmailConnector.h"
#include "Scripts/GameCore/Connectors/FreeGemConnector.h"
#include "Scripts/GameCore/Connectors/MinerFieldConnector.h"
#include "Scripts/GameCore/Connectors/MinerShopConnector.h"
#include "Scripts/GameCore/Connectors/MissionsConnector.h"
#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"
#include "Scripts/GameCore/Connectors/PlayerBoxConnector.h"
#include "Scripts/GameCore/Connectors/PlayerConnector.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Connectors/PurchaseConnector.h"
#include "Scripts/GameCore/Connectors/ReferralConnector.h"
#include "Scripts/GameCore/Connectors/RelocateConnector.h"
#include "Scripts/GameCore/Connectors/UpgradesConnector.h"
#include "Scripts/GameCore/Connectors/WheelConnector.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/GameCore/Services/PurchaseLedger.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Tests/Support/RulesConfig.h"
#include "Tests/Support/Waits.h"
#include "Tools/TestBackend/TestBackend.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ConnectorTests {

// Prize pictures and texts named after their position, for the popups connector.
class FakeResourceHelper final : public UI::Utils::IResourceHelper {
public:
    Platform::UI::SpritePtr GetNormalIconByLevel(std::int32_t) const override { return nullptr; }
    Platform::UI::SpritePtr GetPoweredIconByLevel(std::int32_t) const override { return nullptr; }
    Platform::UI::SpritePtr GetLocationImageByLevel(std::int32_t) const override { return nullptr; }
    Platform::UI::SpritePtr GetBoxIconByType(Orvel::Core::State::Enums::MinerSource) const override { return nullptr; }
    Platform::UI::SpritePtr GetBonusIconByType(const std::string&) const override { return nullptr; }
    std::optional<Configs::FlyingBonusData> GetBonusDataById(const std::string&) const override { return std::nullopt; }
    Platform::UI::SpritePtr GetWheelRewardIcon(std::int32_t reward) const override {
        return std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{"prize-" + std::to_string(reward), nullptr, {}});
    }
    std::string GetWheelRewardDescription(std::int32_t reward) const override {
        return "prize text " + std::to_string(reward);
    }
    Platform::UI::SpritePtr GetUpgradeIcon(std::int32_t) const override { return nullptr; }
};

// The core's installer, then the shell's pieces the connectors stand on (with the shell's two
// command processors, which place the miners an answer grants) and every connector of the
// screens, as single instances; the clock is the test's.
class ConnectorInstaller final : public Orvel::Core::Launcher::GameInstaller {
public:
    struct Instances {
        std::shared_ptr<GameCore::Preloader::SessionData> Session;
        std::shared_ptr<GameCore::Preloader::RestAPI> Api;
        std::shared_ptr<GameCore::Connectors::AlertConnector> Alerts;
        std::shared_ptr<UI::Utils::IResourceHelper> Resources;
        std::shared_ptr<std::int64_t> Now;
    };

    ConnectorInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory,
                       std::shared_ptr<Orvel::Core::State::Config::GameConfig> config, Instances instances)
        : GameInstaller(std::move(factory), std::move(config)), _instances(std::move(instances)) {}

protected:
    void InstallBindings() override {
        using namespace GameCore::Connectors;
        _container.RegisterInstance<Common::Utils::RandomExecutor>(std::make_shared<Common::Utils::RandomExecutor>(7));
        auto now = _instances.Now;
        _container.RegisterInstance<Common::Utils::TimeService>(
            std::make_shared<Common::Utils::TimeService>([now] { return *now; }));
        _container.RegisterInstance<GameCore::Preloader::SessionData>(_instances.Session);
        _container.RegisterInstance<GameCore::Preloader::RestAPI>(_instances.Api);
        _container.RegisterInstance<AlertConnector>(_instances.Alerts);
        _container.RegisterInstance<UI::Utils::IResourceHelper>(_instances.Resources);
        _container.Register<Orvel::Core::Commands::Base::IGameCommandProcessor,
                            GameCore::Commands::AddMinerCommandProcessor>(true);
        _container.Register<Orvel::Core::Commands::Base::IGameCommandProcessor,
                            GameCore::Commands::OrvelsCommandProcessor>(true);
        _container.RegisterSingleton<GameCore::Services::TimerService>();
        _container.RegisterSingleton<GameCore::Services::PurchaseLedger>();
        _container.RegisterSingleton<GameCore::Services::PlayerActionProxy>();
        _container.RegisterSingleton<PlayerConnector>();
        _container.RegisterSingleton<PlayerBoxConnector>();
        _container.RegisterSingleton<MinerFieldConnector>();
        _container.RegisterSingleton<RelocateConnector>();
        _container.RegisterSingleton<BalanceConnector>();
        _container.RegisterSingleton<FreeGemConnector>();
        _container.RegisterSingleton<WheelConnector>();
        _container.RegisterSingleton<OfflineIncomeConnector>();
        _container.RegisterSingleton<UpgradesConnector>();
        _container.RegisterSingleton<MissionsConnector>();
        _container.RegisterSingleton<MinerShopConnector>();
        _container.RegisterSingleton<BonusConnector>();
        _container.RegisterSingleton<ReferralConnector>();
        _container.RegisterSingleton<PopupsConnector>();
        _container.RegisterSingleton<PurchaseConnector>();
        _container.RegisterSingleton<AdsConnector>();
        _container.RegisterSingleton<EmailConnector>();
    }

private:
    Instances _instances;
};

// The game core and the connectors installed headless on the plain container, a player under
// the session token, and a test backend on loopback that answers the proxy's requests (404, so
// a lost connection, for any action without a canned answer).
class ConnectorHarness final {
public:
    static constexpr std::int64_t Start = 638'000'000'000'000'000; // a moment in 2022, in ticks
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr const char* Token = "token-1";

    explicit ConnectorHarness(std::shared_ptr<Orvel::Core::State::Config::GameConfig> config =
                                  Tests::Support::RulesConfig())
        : Config(std::move(config)), Now(std::make_shared<std::int64_t>(Start)) {
        Platform::Log::SetConsoleEnabled(false);
        Tools::TestBackend::TestBackendOptions options;
        options.Game = Game;
        Backend = std::make_unique<Tools::TestBackend::TestBackend>(options);
        Backend->Start();
        GameCore::Preloader::RestClientSettings settings;
        settings.BaseUrl = Backend->BaseUrl();
        settings.Http.Timeout = std::chrono::milliseconds(1500);
        Session = std::make_shared<GameCore::Preloader::SessionData>();
        Session->Setup(std::string(Token), std::nullopt, Config, std::make_shared<Orvel::Core::Network::Data::GameState>());
        Alerts = std::make_shared<GameCore::Connectors::AlertConnector>();
        auto container = std::make_shared<Common::DI::ServiceContainer>();
        ConnectorInstaller installer(
            container, Config,
            {Session,
             std::make_shared<GameCore::Preloader::RestAPI>(std::make_shared<GameCore::Preloader::RestClient>(settings)),
             Alerts, std::make_shared<FakeResourceHelper>(), Now});
        Provider = installer.Install();
        auto players = Resolve<Orvel::Core::Commands::Services::CreatePlayerService>();
        players->CreatePlayer(Token);
        players->SetupPlayer(Token, 1);
    }

    ~ConnectorHarness() { Platform::Tasks::MainThread::Instance().Reset(); }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return Provider->Resolve<T>();
    }

    // Puts a new miner of the level on the slot, as the launch's snapshot does; returns its id.
    std::string Place(std::int32_t slot, std::int32_t level) {
        auto miner = Resolve<Orvel::Core::State::Services::MinerPoolService>()->TakeMiner(level);
        Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(Token)->Miners()[slot] = miner->Id();
        return miner->Id();
    }

    void Dispatch(const Orvel::Core::State::Events::Base::GameEvent& gameEvent) {
        Resolve<Orvel::Core::State::Services::EventDispatcherService>()->Dispatch(gameEvent);
    }
    void InitGame(bool offline = false) { Dispatch(GameCore::Events::InitGameEvent(Token, offline)); }
    void Tick(float seconds = 0.016f) { Resolve<GameCore::Services::TimerService>()->Tick(seconds); }
    void Advance(double seconds) { *Now += static_cast<std::int64_t>(seconds * TicksPerSecond); }

    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayer> PlayerRecord() {
        return Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Get(Token);
    }
    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayerMiners> MinersRecord() {
        return Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(Token);
    }

    // The endpoints the backend received so far, e.g. "game/orvels".
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> names;
        for (const auto& request : Backend->Requests()) {
            names.push_back(request.Endpoint);
        }
        return names;
    }

    // Lets the main thread's work run until the backend has received that many requests and
    // every answer has been handled.
    void WaitForRequests(std::size_t count) {
        Tests::Support::WaitFor(
            [&] {
                return Backend->Requests().size() >= count &&
                       Platform::Tasks::MainThread::Instance().SuspendedTaskCount() == 0;
            },
            std::to_string(count) + " requests to be answered and handled");
    }

    std::shared_ptr<Orvel::Core::State::Config::GameConfig> Config;
    std::shared_ptr<std::int64_t> Now;
    std::shared_ptr<Tools::TestBackend::CannedGameEndpoints> Game =
        std::make_shared<Tools::TestBackend::CannedGameEndpoints>();
    std::unique_ptr<Tools::TestBackend::TestBackend> Backend;
    std::shared_ptr<GameCore::Preloader::SessionData> Session;
    std::shared_ptr<GameCore::Connectors::AlertConnector> Alerts;
    std::shared_ptr<Common::DI::IServiceProvider> Provider;
};

} // namespace ConnectorTests
