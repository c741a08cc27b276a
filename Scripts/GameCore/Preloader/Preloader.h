#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/LifetimeToken.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Preloader/PreloaderPlatform.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/SessionData.h"

#include <memory>

namespace GameCore::Preloader {

// The "Preloader" scene's launch sequence: backend status, client version, device login,
// configuration, state; then SessionData is filled and "Gameplay" loads. A backend that is down
// gets the server alert (its button quits), an unreachable one the no-internet popup (its
// reconnect runs the sequence again from the start), a different version the outdated alert (its
// button opens the store page); a failed login, configuration or state ends the first launch
// without a message, leaving SessionData empty, and shows the no-internet popup (its reconnect
// runs the sequence again) when the game was relaunched from play. A token restored by e-mail is
// kept: the sequence loads under it and does not log the device in. A run still waiting for the
// backend when the preloader is destroyed stops there.
class Preloader final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<SessionData, RestAPI, Connectors::AlertConnector>;

    explicit Preloader(PreloaderPlatform platform);
    ~Preloader() override;

    void Setup(std::shared_ptr<SessionData> sessionData, std::shared_ptr<RestAPI> restAPI,
               std::shared_ptr<Connectors::AlertConnector> alertConnector);

    // When the scene object wakes.
    void Awake() override { Connect(); }
    void OnDestroy() override { _life.End(); }

    // Starts a run of the sequence and returns at once; its steps go on as the backend answers.
    void Connect();

private:
    Platform::Tasks::Task<void> Run();

    PreloaderPlatform _platform;
    std::shared_ptr<SessionData> _sessionData;
    std::shared_ptr<RestAPI> _restAPI;
    std::shared_ptr<Connectors::AlertConnector> _alertConnector;
    Platform::Tasks::LifetimeToken _life;
};

} // namespace GameCore::Preloader
