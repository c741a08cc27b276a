#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {

class Runtime;
class Scene;

// Builds a scene's objects: the stand-in for a scene file made in an editor.
using SceneBuilder = std::function<void(Scene&)>;

// Steps run on a freshly built scene before its behaviours wake (the scene's container installs
// its bindings and injects the behaviours' Setup methods here).
using SceneStep = std::function<void(Scene&)>;

// Scenes loaded by name from a registry of builders. Loading destroys the previous scene and all
// of its objects (the run-wide scene stays), builds the new one with activation paused, runs the
// scene steps, then wakes its behaviours; they start in the next frame's update phase.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : _runtime(runtime) {}

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const { return _builders.contains(name); }

    void AddSceneStep(SceneStep step) { _steps.push_back(std::move(step)); }

    // Inside a frame the load takes place at the frame's end; outside, at once. An unknown name
    // throws std::invalid_argument at the call.
    void LoadScene(const std::string& name);
    std::optional<std::string> PendingLoad() const { return _pending; }

    void ApplyPendingLoad();

private:
    void LoadNow(const std::string& name);

    Runtime& _runtime;
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::vector<SceneStep> _steps;
    std::optional<std::string> _pending;
};

} // namespace Platform::Engine
