/*
 * Runs the launch as one coroutine that awaits each backend reply before sending the next request.
 * The token from the login opens the configuration and state requests, and their results go into
 * the session together at the end. After each await the run checks that its preloader still lives
 * before it goes on.
 */
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/Preloader.h"

#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Platform/Log/Log.h"
#include "Scripts/GameCore/Preloader/Constants.h"

#include <exception>

namespace GameCore::Preloader {
namespace {

constexpr const char* GameplayScene = "Gameplay";

bool Succeeded(RestResultType type) { return type == RestResultType::Success; }

} // namespace

Preloader::Preloader(PreloaderPlatform platform) : _platform(std::move(platform)) {}

Preloader::~Preloader() = default;

void Preloader::Setup(std::shared_ptr<SessionData> sessionData, std::shared_ptr<RestAPI> restAPI,
                      std::shared_ptr<Connectors::AlertConnector> alertConnector) {
    _sessionData = std::move(sessionData);
    _restAPI = std::move(restAPI);
    _alertConnector = std::move(alertConnector);
}

// The task is dropped, not awaited, so a run shows its outcome through alerts, the session and the
// scene change.
void Preloader::Connect() { Run().Forget(); }

Platform::Tasks::Task<void> Preloader::Run() {
    // Expires when OnDestroy resets _life or the preloader is destroyed. It holds no ownership, so
    // a waiting run does not keep the preloader alive.
    const std::weak_ptr<char> alive = _life;
    // Kept by the run itself: the collaborators outlive a preloader destroyed mid-run.
    const auto restAPI = _restAPI;
    const auto alerts = _alertConnector;
    const auto session = _sessionData;
    const auto platform = _platform;

    const auto status = co_await restAPI->Status();
    if (alive.expired()) {
        co_return;
    }
    if (status.ResultType() == RestResultType::Disconnected) {
        // The popup may outlive the preloader, so the callback tests alive before it touches this.
        // The reconnect is a fresh run; the present one ends below.
        alerts->ShowNoInternet([this, alive] {
            if (!alive.expired()) {
                Connect();
            }
        });
        co_return;
    }
    // A successful reply without a value counts as a backend that is down.
    if (Succeeded(status.ResultType()) && !status.Result().value_or(false)) {
        alerts->ShowAlert(platform.Localize("alert_server"), platform.Localize("alert_button_exit"), platform.Quit);
        co_return;
    }

    const auto version = co_await restAPI->Version();
    if (alive.expired()) {
        co_return;
    }
    // Comparing optionals makes a missing version a mismatch too. With "1.2.5" here, both "1.2.4"
    // and "1.2.6" raise the alert.
    if (Succeeded(version.ResultType()) && version.Result() != std::optional<std::string>(Constants::Version)) {
        // Captures just the hook, not this, so the button works without the preloader; the link is
        // read when it is pressed.
        alerts->ShowAlert(platform.Localize("alert_outdated"), platform.Localize("alert_upgrade"),
                          [openUrl = platform.OpenUrl] { openUrl(Constants::GooglePlayLink()); });
        co_return;
    }

    const auto login = co_await restAPI->UserLogin(platform.DeviceId());
    // A login without a token has no player to load.
    if (alive.expired() || !Succeeded(login.ResultType()) || !login.Result() || !login.Result()->Token) {
        co_return;
    }
    const std::string token = *login.Result()->Token;

    const auto config = co_await restAPI->GetConfig(token);
    if (alive.expired() || !Succeeded(config.ResultType()) || !config.Result()) {
        co_return;
    }
    std::shared_ptr<Config::GameConfig> gameConfig;
    // An unusable configuration throws; caught here, it is logged and the run ends before the
    // state is requested.
    try {
        gameConfig = NetworkHelpers::ConfigHelper::GetConfig(*config.Result());
    } catch (const std::exception& failure) {
        Platform::Log::Error(std::string("The configuration cannot be used: ") + failure.what());
        co_return;
    }

    const auto state = co_await restAPI->GetState(token);
    if (alive.expired() || !Succeeded(state.ResultType()) || !state.Result()) {
        co_return;
    }
    // The session is first written here, after the last await, so an earlier exit leaves no
    // partial data. It must precede the scene load, which starts the game.
    session->Setup(token, login.Result()->Email, std::move(gameConfig),
                   std::make_shared<NetworkData::GameState>(*state.Result()));
    platform.LoadScene(GameplayScene);
}

} // namespace GameCore::Preloader
