/*
 * Runs the launch as one coroutine that Connect starts without waiting for it. Setup has to come
 * first, because Run calls the collaborators without a null check. After each backend answer the
 * run tests the lifetime token before it goes on. Token, e-mail, configuration and state stay in
 * locals until all are in hand, so a run that stops early writes nothing to the session.
 */
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/Preloader.h"

#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Platform/Log/Log.h"
#include "Scripts/GameCore/Preloader/Constants.h"

#include <exception>
#include <optional>
#include <string>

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

void Preloader::Connect() { Run().Forget(); }

Platform::Tasks::Task<void> Preloader::Run() {
    // OnDestroy ends this lifetime, and the reconnect callbacks test it before they use this,
    // since a button can be pressed after the preloader is gone.
    const std::weak_ptr<void> alive = _life.Watch();
    // Kept by the run itself: the collaborators outlive a preloader destroyed mid-run.
    const auto restAPI = _restAPI;
    const auto alerts = _alertConnector;
    const auto session = _sessionData;
    const auto platform = _platform;

    const auto status = co_await restAPI->Status();
    if (alive.expired()) {
        co_return;
    }
    // A result that is neither Success nor Disconnected shows no alert here, and the run goes on
    // to the version request.
    if (status.ResultType() == RestResultType::Disconnected) {
        alerts->ShowNoInternet([this, alive] {
            if (!alive.expired()) {
                Connect();
            }
        });
        co_return;
    }
    // A successful answer without a value counts as a backend that is down.
    if (Succeeded(status.ResultType()) && !status.Result().value_or(false)) {
        alerts->ShowAlert(platform.Localize("alert_server"), platform.Localize("alert_button_exit"), platform.Quit);
        co_return;
    }

    const auto version = co_await restAPI->Version();
    if (alive.expired()) {
        co_return;
    }
    // An absent version also counts as different, since an empty optional never equals a filled
    // one.
    if (Succeeded(version.ResultType()) && version.Result() != std::optional<std::string>(Constants::Version)) {
        // The callback holds its own copy of OpenUrl and does not need the preloader; the link is
        // read when the button is pressed.
        alerts->ShowAlert(platform.Localize("alert_outdated"), platform.Localize("alert_upgrade"),
                          [openUrl = platform.OpenUrl] { openUrl(Constants::GooglePlayLink()); });
        co_return;
    }

    // A relaunch during play must come back to play: a failed step offers to try again. The
    // first launch ends silently.
    const bool relaunch = session->Launch() != SessionData::LaunchReason::Start;
    const auto fail = [this, alive, relaunch, alerts] {
        if (relaunch) {
            alerts->ShowNoInternet([this, alive] {
                if (!alive.expired()) {
                    Connect();
                }
            });
        }
    };

    std::string token;
    std::optional<std::string> email;
    // Both conditions are needed: a restored session without a token still goes through the device
    // login.
    if (session->TokenRestored() && session->Token()) {
        token = *session->Token();
        email = session->Email();
    } else {
        const auto login = co_await restAPI->UserLogin(platform.DeviceId());
        if (alive.expired()) {
            co_return;
        }
        // A login without a token has no player to load.
        if (!Succeeded(login.ResultType()) || !login.Result() || !login.Result()->Token) {
            fail();
            co_return;
        }
        token = *login.Result()->Token;
        email = login.Result()->Email;
    }

    const auto config = co_await restAPI->GetConfig(token);
    if (alive.expired()) {
        co_return;
    }
    if (!Succeeded(config.ResultType()) || !config.Result()) {
        fail();
        co_return;
    }
    std::shared_ptr<Config::GameConfig> gameConfig;
    // An exception from the conversion is logged and handled like any other failed step.
    try {
        gameConfig = NetworkHelpers::ConfigHelper::GetConfig(*config.Result());
    } catch (const std::exception& failure) {
        Platform::Log::Error(std::string("The configuration cannot be used: ") + failure.what());
        fail();
        co_return;
    }

    const auto state = co_await restAPI->GetState(token);
    if (alive.expired()) {
        co_return;
    }
    if (!Succeeded(state.ResultType()) || !state.Result()) {
        fail();
        co_return;
    }
    // The session is filled before the scene load is requested, so the data is in place for
    // whatever that scene reads.
    session->Setup(token, std::move(email), std::move(gameConfig),
                   std::make_shared<NetworkData::GameState>(*state.Result()));
    platform.LoadScene(GameplayScene);
}

} // namespace GameCore::Preloader
