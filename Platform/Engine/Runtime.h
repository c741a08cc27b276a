#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/FrameClock.h"
#include "Platform/Engine/FramePhase.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Vector.h"

namespace Platform::Input {
class InputSystem;
}

namespace Platform::Engine {

class Behaviour;
class Component;
class SceneManager;

// The engine of one run: the scenes and their objects, the behaviours' callbacks, the frame loop
// and the deferred destruction. One runtime exists at a time (Current()); everything is on the
// main thread. Headless runs call RunFrame with a fixed or scripted frame time; the window's
// loop calls it with the real one.
//
// One frame, in order: Input (hooks, then pointer events to their objects); Update (Start of the
// behaviours not started yet, then Update); Continuations (hooks, then the main thread's pollers,
// timers, platform callbacks and task continuations); layouts; Tweens (hooks); LateUpdate; layouts;
// Draw (hooks); then the objects destroyed during the frame are destroyed, a requested scene
// load takes place, and End hooks run. Between frames, a paced loop's idle wait (WaitUntil) runs
// the main thread's queue again (pollers, due timers, platform callbacks, task continuations)
// each time an answer arrives, so an answer may be handled, and the request it leads to sent,
// before the next frame's Input.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; throws std::logic_error when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    FrameClock& Clock() { return _clock; }
    const FrameClock& Clock() const { return _clock; }
    Input::InputSystem& Input() { return *_input; }
    SceneManager& Scenes() { return *_scenes; }

    // The run-wide container: every scene's container is its child.
    const std::shared_ptr<Container::DiContainer>& ProjectContainer() const { return _projectContainer; }
    // Runs an installer of the run-wide context on the run-wide container at once.
    void InstallProject(Container::InstallerBase& installer);

    // Calls Setup on every behaviour of the object and its children that declares one, in
    // hierarchy order, from the given container. A failing Setup is logged and the rest go on.
    void InjectObject(GameObject& object, Container::DiContainer& container);

    // The run-wide scene, created before any other and destroyed last.
    Scene& PersistentScene() { return *_persistent; }
    // The scene loaded last (an empty one named "" before the first load).
    Scene& ActiveScene() { return *_active; }

    // The reference resolution: the screen rectangle in which roots are placed.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size) {
        if (!(_screenSize == size)) {
            _screenSize = size;
            ChangeMark::Raise();
            RectTransform::ShapesChanged();
        }
    }

    void RunFrame(float deltaSeconds);
    // Spends the time until the deadline between two frames, serving the platform's idle waits
    // (the transport reads answers as they arrive and their continuations run at once, see
    // MainThread::WaitUntil). Paced frame loops call it in place of sleeping. Throws
    // std::logic_error inside a frame.
    void WaitUntil(std::chrono::steady_clock::time_point deadline);
    void RunFrames(int count, float deltaSeconds);
    // Runs frames until the condition holds (tested before each frame) or the limit is reached;
    // whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds);
    bool IsInFrame() const { return _inFrame; }

    HookId AddHook(FramePhase phase, FrameHook hook);
    void RemoveHook(HookId id);

    // Destroys the object (with its children and components) at the end of this frame, or at the
    // end of the first frame at which the given scaled seconds have passed. Until then it stays
    // usable. Outside a frame the destruction happens at the end of the next frame.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    // Destroys at once; for the engine's own use (scene unloads) and for tests.
    void DestroyImmediate(GameObject& object);

    // Moves a root object into the run-wide scene, so that scene loads do not destroy it.
    void DontDestroyOnLoad(GameObject& object);

    // While a pause lives, activation does not wake behaviours; on its end the objects given to
    // Resume are brought up to date (scene and template building use this).
    class ActivationPause {
    public:
        explicit ActivationPause(Runtime& runtime);
        ~ActivationPause();
        ActivationPause(const ActivationPause&) = delete;
        ActivationPause& operator=(const ActivationPause&) = delete;

    private:
        Runtime& _runtime;
    };
    bool IsActivationPaused() const { return _activationPause > 0; }
    // Wakes and enables what became active under the object while activation was paused.
    void RefreshActivation(GameObject& object);

    // Quit request (the application's quit operation); the window's loop stops on it.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // The roots of both scenes in draw order (persistent scene last, each sorted by SortOrder).
    // Fills a caller-kept vector so that a frame allocates nothing.
    void CollectRootsInDrawOrder(std::vector<GameObject*>& out) const;

    // A layout group asks to be laid out again (once) before the next tweens and drawing.
    void MarkLayoutDirty(Component& layout);
    void ApplyLayouts();

private:
    // The engine's own classes report attachment, activation and scene changes; scripts never do.
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;

    void OnAttached(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Behaviour& behaviour);
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    void DestroyScene(Scene& scene);

    struct Hook {
        HookId id;
        std::shared_ptr<FrameHook> run;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    void RunHooks(FramePhase phase);
    void SetActiveFlags(GameObject& object, bool parentActive);
    void CallActivationCallbacks(GameObject& object);
    void UpdateBehaviour(Behaviour& behaviour, bool active);
    void StartPass();
    void UpdatePass();
    void LateUpdatePass();
    void EndOfFrameDestruction();
    void RunDestroyCallbacks(GameObject& object);
    void DestroyBehaviourCallbacks(Behaviour& behaviour);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void DestroyComponentNow(Component& component);
    void CompactBehaviours();

    FrameClock _clock;
    std::shared_ptr<Container::DiContainer> _projectContainer;
    std::unique_ptr<Input::InputSystem> _input;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    Vec2 _screenSize{1080.0f, 1920.0f};
    std::array<std::vector<Hook>, FramePhaseCount> _hooks;
    HookId _nextHook = 1;
    // The awake behaviours in waking order that the update and late update passes walk, less
    // those whose class has nothing to do there (and the destroyed ones, until compacted).
    std::vector<Behaviour*> _updating;
    std::vector<Behaviour*> _lateUpdating;
    bool _behavioursDirty = false;
    // The awake behaviours not started yet, in waking order: the start pass walks only these.
    std::vector<Behaviour*> _unstarted;
    // Raised when a behaviour not started yet becomes enabled.
    bool _startsDue = false;
    std::vector<std::shared_ptr<GameObject>> _pendingDestroy;
    std::vector<std::shared_ptr<Component>> _pendingComponentDestroy;
    std::vector<DelayedDestroy> _delayedDestroy;
    std::vector<Ref<Component>> _dirtyLayouts;
    std::vector<Ref<Component>> _layoutScratch;
    int _activationPause = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
};

// Shorthands on the current runtime.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component);
const FrameClock& Time();

} // namespace Platform::Engine
