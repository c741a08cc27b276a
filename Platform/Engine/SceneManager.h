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
// of its objects (the run-wide scene stays), then, with activation paused: builds the new one,
// runs its installers on its container (a child of the run-wide one), runs the scene steps, and
// calls Setup on its behaviours in hierarchy order; then its behaviours wake. They start in the
// next frame's update phase. An installer's exception stops the load and reaches the caller (or
// the log, for a load at the end of a frame).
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
