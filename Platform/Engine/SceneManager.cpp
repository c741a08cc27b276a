/*
 * Runs scene loads in two stages: a request is checked and then either carried out or parked, and
 * the load itself swaps the scene, fills it with activation paused, then lets its objects wake.
 */
#include "Platform/Engine/SceneManager.h"

#include <memory>
#include <stdexcept>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/Log.h"

namespace Platform::Engine {

void SceneManager::Register(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    // Checked before the request is parked, so a bad name fails in the caller, not at the frame's
    // end.
    if (!_builders.contains(name)) {
        throw std::invalid_argument("Scene '" + name + "' is not registered");
    }
    if (_runtime.IsInFrame()) {
        // A later request in the same frame overwrites this one.
        _pending = name;
        return;
    }
    LoadNow(name);
}

void SceneManager::ApplyPendingLoad() {
    if (!_pending) {
        return;
    }
    std::string name = std::move(*_pending);
    // Cleared before loading, so a load requested by the new scene's code survives.
    _pending.reset();
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    Log::Debug("Loading scene " + name);
    _runtime.ReplaceActiveScene(std::make_unique<Scene>(_runtime, name, _runtime.ProjectContainer()->CreateChild()));
    Scene& scene = _runtime.ActiveScene();
    {
        Runtime::ActivationPause pause(_runtime);
        _builders.at(name)(scene);
        for (auto& installer : scene.Installers()) {
            installer->Install(scene.GetContainer());
        }
        for (auto& step : _steps) {
            step(scene);
        }
        // A copy, so Setup code may add or remove roots during the loop.
        auto roots = scene.Roots();
        for (auto& root : roots) {
            if (!root->IsDestroyed()) {
                _runtime.InjectObject(*root, *scene.GetContainer());
            }
        }
    }
    // Taken again, to include roots that Setup created.
    auto roots = scene.Roots();
    for (auto& root : roots) {
        if (!root->IsDestroyed()) {
            _runtime.RefreshActivation(*root);
        }
    }
}

} // namespace Platform::Engine
