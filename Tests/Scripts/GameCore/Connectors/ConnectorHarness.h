/*
 * Builds the surroundings the connector tests run in and gives them short calls to move things
 * along. Construction starts the backend, points a REST client at it, hands that client to the
 * shell and then creates the player. A test then places miners, dispatches events or moves time,
 * and reads the result from the repositories or from the requests the backend received. Time has
 * two separate controls: Advance changes the shared tick count, while Tick passes seconds to the
 * timer service. Answers are handled by main-thread tasks, so a test waits for them before
 * checking.
 */
#pragma once

#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"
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
#include "Tests/Support/FakeResourceHelper.h"
#include "Tests/Support/RulesConfig.h"
#include "Tests/Support/ShellHarness.h"
#include "Tests/Support/Waits.h"
#include "Tools/TestBackend/TestBackend.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ConnectorTests {

using Tests::Support::FakeResourceHelper;

namespace Detail {
// The options point to the same object as the harness's Game member, which is how a test reaches
// the canned answers.
inline std::unique_ptr<Tools::TestBackend::TestBackend> StartCannedBackend(
    std::shared_ptr<Tools::TestBackend::CannedGameEndpoints> game) {
    // Switched off before Start, so the backend's start does not write to the console either.
    Platform::Log::SetConsoleEnabled(false);
    Tools::TestBackend::TestBackendOptions options;
    options.Game = std::move(game);
    auto backend = std::make_unique<Tools::TestBackend::TestBackend>(options);
    backend->Start();
    return backend;
}

inline std::shared_ptr<GameCore::Preloader::RestAPI> RestAPIOf(const Tools::TestBackend::TestBackend& backend) {
    GameCore::Preloader::RestClientSettings settings;
    settings.BaseUrl = backend.BaseUrl();
    // Bounds the wait for an answer that does not come, so a test fails or goes on after a second
    // and a half instead of hanging.
    settings.Http.Timeout = std::chrono::milliseconds(1500);
    return std::make_shared<GameCore::Preloader::RestAPI>(std::make_shared<GameCore::Preloader::RestClient>(settings));
}
} // namespace Detail

// The shell harness (the game's own bindings, every connector of the screens among them) with a
// player under the session token, and a test backend on loopback that answers the proxy's
// requests (404, so a lost connection, for any action without a canned answer).
class ConnectorHarness final {
public:
    static constexpr std::int64_t Start = Tests::Support::ShellHarness::Start;
    static constexpr std::int64_t TicksPerSecond = Tests::Support::ShellHarness::TicksPerSecond;
    static constexpr const char* Token = "token-1";

    // The config is moved into the shell, so the parameter is empty afterwards; the member of
    // nearly the same name is taken back from Shell and is the one the body uses.
    explicit ConnectorHarness(std::shared_ptr<Orvel::Core::State::Config::GameConfig> config =
                                  Tests::Support::RulesConfig())
        : Backend(Detail::StartCannedBackend(Game)), Shell(std::move(config), Detail::RestAPIOf(*Backend)),
          Config(Shell.Config), Now(Shell.Now), Session(Shell.Session), Alerts(Shell.Alerts), Provider(Shell.Provider) {
        // Session and player must carry the same token, since the record lookups below go by it.
        Session->Setup(std::string(Token), std::nullopt, Config, std::make_shared<Orvel::Core::Network::Data::GameState>());
        auto players = Resolve<Orvel::Core::Commands::Services::CreatePlayerService>();
        players->CreatePlayer(Token);
        players->SetupPlayer(Token, 1);
    }

    // The main thread object is one for the whole process, so tasks left on it would reach the
    // next test. This body runs before the members are destroyed, so the shell and backend still
    // exist while it resets.
    ~ConnectorHarness() { Platform::Tasks::MainThread::Instance().Reset(); }

    // The helpers resolve on every call and keep nothing. They count on the container giving out
    // the same repositories and services that the connectors use.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        return Provider->Resolve<T>();
    }

    // Puts a new miner of the level on the slot, as the launch's snapshot does; returns its id.
    std::string Place(std::int32_t slot, std::int32_t level) {
        // The slot holds only the id, and the miner itself comes from the pool. An id already on
        // the slot is overwritten, and no event is dispatched here for the change.
        auto miner = Resolve<Orvel::Core::State::Services::MinerPoolService>()->TakeMiner(level);
        Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(Token)->Miners()[slot] = miner->Id();
        return miner->Id();
    }

    void Dispatch(const Orvel::Core::State::Events::Base::GameEvent& gameEvent) {
        Resolve<Orvel::Core::State::Services::EventDispatcherService>()->Dispatch(gameEvent);
    }
    void InitGame(bool offline = false) { Dispatch(GameCore::Events::InitGameEvent(Token, offline)); }
    void Tick(float seconds = 0.016f) { Resolve<GameCore::Services::TimerService>()->Tick(seconds); }
    // Multiplies before the cast, so fractions of a second count: 0.5 adds half of TicksPerSecond.
    // The write goes through the shared pointer, so the shell sees the new time; no timer is
    // ticked by it.
    void Advance(double seconds) { *Now += static_cast<std::int64_t>(seconds * TicksPerSecond); }

    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayer> PlayerRecord() {
        return Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Get(Token);
    }
    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayerMiners> MinersRecord() {
        return Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(Token);
    }

    // The endpoints the backend received so far, e.g. "game/orvels".
    std::vector<std::string> Endpoints() const {
        // Keeps repeats and the order of the backend's list, so a test can check how often and in
        // what sequence endpoints were called.
        std::vector<std::string> names;
        for (const auto& request : Backend->Requests()) {
            names.push_back(request.Endpoint);
        }
        return names;
    }

    // Lets the main thread's work run until the backend has received that many requests and
    // every answer has been handled.
    void WaitForRequests(std::size_t count) {
        // Both conditions are needed. The backend has a request before the client has handled the
        // answer, so the count alone would let a test check too early; no suspended tasks alone
        // would already hold before anything was sent. The count is a total since the backend
        // started, not since the last wait: after two requests, wait for 3 to catch the next one.
        Tests::Support::WaitFor(
            [&] {
                return Backend->Requests().size() >= count &&
                       Platform::Tasks::MainThread::Instance().SuspendedTaskCount() == 0;
            },
            std::to_string(count) + " requests to be answered and handled");
    }

    // Members are initialised in the order declared here, whatever the constructor's list says, so
    // keep it. Game must exist before Backend takes it, Backend must have started before its
    // address goes to Shell, and the pointers below are copied from Shell. Destruction runs the
    // other way, so the shell goes before the backend it talks to.
    std::shared_ptr<Tools::TestBackend::CannedGameEndpoints> Game =
        std::make_shared<Tools::TestBackend::CannedGameEndpoints>();
    std::unique_ptr<Tools::TestBackend::TestBackend> Backend;
    Tests::Support::ShellHarness Shell;
    // From here on these are the shell's own objects under shorter names, not separate copies: a
    // change through one of them is seen by the shell.
    std::shared_ptr<Orvel::Core::State::Config::GameConfig> Config;
    std::shared_ptr<std::int64_t> Now;
    std::shared_ptr<GameCore::Preloader::SessionData> Session;
    std::shared_ptr<GameCore::Connectors::AlertConnector> Alerts;
    std::shared_ptr<Common::DI::IServiceProvider> Provider;
};

} // namespace ConnectorTests
