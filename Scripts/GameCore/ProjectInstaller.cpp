/*
 * Fills the run-wide container with single-instance bindings and then opens the first scene.
 * Binding builds nothing: the transport is made from the stored settings when something first
 * resolves it.
 */
#include "Scripts/GameCore/ProjectInstaller.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/SceneManager.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PurchaseLedger.h"

#include <memory>
#include <utility>

namespace GameCore {

using Platform::Container::Lifetime;

ProjectInstaller::ProjectInstaller(Preloader::RestClientSettings settings) : _settings(std::move(settings)) {}

void ProjectInstaller::InstallBindings() {
    auto& container = Container();
    container.Bind<Preloader::SessionData>(Lifetime::Single);
    // The transport's constructor takes plain settings, so it gets a factory of its own. The
    // factory holds a copy of them and does not depend on this installer staying alive. A base URL
    // the transport rejects therefore throws at the first resolution, not while bindings are
    // installed.
    container.Register(typeid(Preloader::RestClient), Lifetime::Single,
                       [settings = _settings](Platform::Container::DiContainer&) -> std::shared_ptr<void> {
                           return std::make_shared<Preloader::RestClient>(settings);
                       });
    container.Bind<Preloader::RestAPI>(Lifetime::Single);
    container.Bind<Connectors::AlertConnector>(Lifetime::Single);
    // Outlives the gameplay scene, which an account restore or deletion loads anew.
    container.Bind<Services::PurchaseLedger>(Lifetime::Single);
}

void ProjectInstaller::Start() { Platform::Engine::Runtime::Current().Scenes().LoadScene(PreloaderScene); }

} // namespace GameCore
