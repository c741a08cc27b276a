#pragma once

#include "Platform/Container/InstallerBase.h"
#include "Platform/Engine/Behaviour.h"
#include "Scripts/GameCore/Preloader/RestClient.h"

namespace GameCore {

// The run-wide context: binds the four objects that outlive every scene, each a single instance
// made on first use (the session, the backend transport with the given settings, the endpoint
// catalogue and the alert channel), and loads the "Preloader" scene when it starts.
class ProjectInstaller final : public Platform::Engine::Behaviour, public Platform::Container::InstallerBase {
public:
    static constexpr const char* PreloaderScene = "Preloader";

    explicit ProjectInstaller(Preloader::RestClientSettings settings);

    void Start() override;

protected:
    void InstallBindings() override;

private:
    Preloader::RestClientSettings _settings;
};

} // namespace GameCore
