/*
 * Drives the engine one frame at a time and carries scene objects from waking to destruction.
 * RunFrame fixes the order: input, starts and updates, continuations, layouts, tweens, late
 * updates, drawing, then destruction and scene loading. Callbacks may add, disable or destroy
 * objects at nearly any point, so walks go by index, hold shared pointers or recheck their target
 * after a call. The behaviour lists hold raw pointers, and each behaviour remembers its slots;
 * destruction empties those slots, and the lists close up only when no pass is walking them.
 */
#include "Platform/Engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Common.DI/TypeName.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/LayoutController.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Guarded.h"
#include "Platform/Tasks/MainThread.h"

namespace Platform::Engine {

namespace {
// The one running instance: set by the constructor, cleared at the end of the destructor, and not
// guarded by a lock.
Runtime* current = nullptr;

// Runs one behaviour callback; an escaping exception is logged with the behaviour's class, its
// object and the callback's name, and the frame goes on.
template <typename Method>
void Call(Behaviour& behaviour, const char* callback, Method method) noexcept {
    Log::Guarded(
        [&] {
            return Common::DI::TypeName(typeid(behaviour)) + "." + callback + " on '" +
                   behaviour.GetGameObject().Name() + "'";
        },
        [&] { (behaviour.*method)(); });
}
} // namespace

Runtime::Runtime() {
    if (current != nullptr) {
        throw std::logic_error("A runtime is already running");
    }
    current = this;
    // The project container comes first because both scenes depend on it: the persistent scene
    // uses it directly, the active one gets a child of it.
    _projectContainer = Container::DiContainer::CreateRoot();
    _persistent = std::make_unique<Scene>(*this, "Persistent", _projectContainer);
    _active = std::make_unique<Scene>(*this, "", _projectContainer->CreateChild());
    _input = std::make_unique<Input::InputSystem>(*this);
    _scenes = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    Tasks::MainThread::Instance().Reset();
    _scenes.reset();
    DestroyScene(*_active);
    DestroyScene(*_persistent);
    // A second reset, since the destroy callbacks that just ran may have posted new work. The
    // runtime is still current while they run, so they can reach it through Current().
    Tasks::MainThread::Instance().Reset();
    _pendingDestroy.clear();
    _pendingComponentDestroy.clear();
    _input.reset();
    _active.reset();
    _persistent.reset();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr) {
        throw std::logic_error("No engine runtime is running");
    }
    return *current;
}

Runtime* Runtime::TryCurrent() { return current; }

void Destroy(GameObject& object, float delaySeconds) { Runtime::Current().Destroy(object, delaySeconds); }
void Destroy(Component& component) { Runtime::Current().Destroy(component); }
const FrameClock& Time() { return Runtime::Current().Clock(); }

HookId Runtime::AddHook(FramePhase phase, FrameHook hook) {
    HookId id = _nextHook++;
    // The hook sits behind a shared pointer so that RunHooks can hold on to it while it runs, even
    // if it removes itself or the list reallocates.
    _hooks[static_cast<std::size_t>(phase)].push_back({id, std::make_shared<FrameHook>(std::move(hook))});
    return id;
}

void Runtime::RemoveHook(HookId id) {
    for (auto& list : _hooks) {
        for (auto& hook : list) {
            if (hook.id == id) {
                // Only emptied, not erased, as RunHooks may be walking this list. Ids are unique
                // across phases, so all the lists are searched; an unknown id changes nothing.
                hook.run.reset();
            }
        }
    }
}

void Runtime::RunHooks(FramePhase phase) {
    auto& list = _hooks[static_cast<std::size_t>(phase)];
    bool removed = false;
    // The size is read anew on each turn, so a hook added to this phase by one of its own hooks
    // still runs in this pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<FrameHook> run = list[i].run;
        if (run == nullptr) {
            removed = true;
            continue;
        }
        Log::Guarded("a frame hook", [&] { (*run)(_clock); });
    }
    // Set only for slots already empty when the walk reached them; a hook that removes itself is
    // cleared out on the next run of its phase.
    if (removed) {
        std::erase_if(list, [](const Hook& hook) { return hook.run == nullptr; });
    }
}

void Runtime::RunFrame(float deltaSeconds) {
    if (_inFrame) {
        throw std::logic_error("RunFrame called from inside a frame");
    }
    _inFrame = true;
    // Clears the flag on every way out, including an exception, which would otherwise block all
    // later frames.
    struct FrameEnd {
        bool& inFrame;
        ~FrameEnd() { inFrame = false; }
    } frameEnd{_inFrame};
    _clock.BeginFrame(deltaSeconds);
    auto& mainThread = Tasks::MainThread::Instance();
    mainThread.AdvanceTime(_clock.DeltaTime());

    RunHooks(FramePhase::Input);
    _input->Dispatch();

    RunHooks(FramePhase::Update);
    // Starts come before updates, so a behaviour gets its first Update in the same frame as its
    // Start.
    StartPass();
    UpdatePass();

    RunHooks(FramePhase::Continuations);
    mainThread.RunPhase();

    ApplyLayouts();
    RunHooks(FramePhase::Tweens);

    RunHooks(FramePhase::LateUpdate);
    LateUpdatePass();
    // A second pass for the layouts that tweens and late updates made dirty, so that drawing finds
    // them placed.
    ApplyLayouts();

    RunHooks(FramePhase::Draw);

    EndOfFrameDestruction();
    // Loading follows destruction, so objects queued in this frame get their callbacks before the
    // scene is replaced. It is guarded so that a failed load still lets the compaction and the End
    // hooks run.
    Log::Guarded("a scene load", [&] { _scenes->ApplyPendingLoad(); });
    CompactBehaviours();
    RunHooks(FramePhase::End);
}

void Runtime::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    if (_inFrame) {
        throw std::logic_error("WaitUntil called from inside a frame");
    }
    Tasks::MainThread::Instance().WaitUntil(deadline);
}

void Runtime::RunFrames(int count, float deltaSeconds) {
    for (int i = 0; i < count; ++i) {
        RunFrame(deltaSeconds);
    }
}

bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        RunFrame(deltaSeconds);
    }
    // Checks the result of the last frame too: with maxFrames 3 the condition is tested up to four
    // times, and with 0 it is tested once and no frame runs.
    return condition();
}

// ---- activation ----

Runtime::ActivationPause::ActivationPause(Runtime& runtime) : _runtime(runtime) { ++_runtime._activationPause; }
// Pauses nest by counting. Ending the last one wakes nothing by itself: behaviours skipped
// meanwhile wait for the next call that reaches UpdateBehaviour for them.
Runtime::ActivationPause::~ActivationPause() { --_runtime._activationPause; }

// Settles the flags of the whole subtree before any callback runs, so that a callback never sees a
// half-updated hierarchy below the object. A child whose own flag is set still ends up inactive
// under an inactive parent.
void Runtime::SetActiveFlags(GameObject& object, bool parentActive) {
    object._activeInHierarchy = parentActive && object._activeSelf;
    for (const auto& child : object._children) {
        SetActiveFlags(*child, object._activeInHierarchy);
    }
}

void Runtime::CallActivationCallbacks(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    Ref<GameObject> alive(object);
    // The Ref is tested before the object is touched again, because a callback may have destroyed
    // it. Components added by a callback are reached as well, since the size is read each time.
    for (std::size_t i = 0; alive && i < object._components.size(); ++i) {
        std::shared_ptr<Component> component = object._components[i];
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour != nullptr) {
            UpdateBehaviour(*behaviour, object._activeInHierarchy);
        }
    }
    for (std::size_t i = 0; alive && i < object._children.size(); ++i) {
        std::shared_ptr<GameObject> child = object._children[i];
        CallActivationCallbacks(*child);
    }
}

void Runtime::UpdateBehaviour(Behaviour& behaviour, bool active) {
    if (_activationPause > 0 || behaviour.IsDestroyed()) {
        return;
    }
    if (active && !behaviour._awake) {
        // The flag and the three list slots are set before Awake is called: a nested activation
        // then cannot wake it twice, and a destruction from inside Awake finds the slots to empty.
        behaviour._awake = true;
        behaviour._updateIndex = _updating.size();
        _updating.push_back(&behaviour);
        behaviour._lateUpdateIndex = _lateUpdating.size();
        _lateUpdating.push_back(&behaviour);
        behaviour._startIndex = _unstarted.size();
        _unstarted.push_back(&behaviour);
        Call(behaviour, "Awake", &Behaviour::Awake);
    }
    // Worked out after Awake, which may have disabled the behaviour, deactivated its object or
    // destroyed it.
    bool shouldBeEnabled = behaviour._awake && behaviour._enabled && behaviour.GetGameObject().ActiveInHierarchy() &&
                           !behaviour.IsDestroyed();
    if (shouldBeEnabled && !behaviour._enableCalled) {
        behaviour._enableCalled = true;
        // Tells StartPass that there is something to do. Enabling a behaviour that has already
        // started does not set it.
        _startsDue = _startsDue || !behaviour._started;
        Call(behaviour, "OnEnable", &Behaviour::OnEnable);
    } else if (!shouldBeEnabled && behaviour._enableCalled) {
        behaviour._enableCalled = false;
        Call(behaviour, "OnDisable", &Behaviour::OnDisable);
    }
}

void Runtime::RefreshActivation(GameObject& object) {
    GameObject* parent = object.Parent();
    SetActiveFlags(object, parent == nullptr || parent->ActiveInHierarchy());
    CallActivationCallbacks(object);
}

void Runtime::OnAttached(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour != nullptr) {
        UpdateBehaviour(*behaviour, component.GetGameObject().ActiveInHierarchy());
    }
}

void Runtime::OnActiveChanged(GameObject& object) { RefreshActivation(object); }

void Runtime::OnEnabledChanged(Behaviour& behaviour) {
    // A behaviour not yet awake is left alone: its first wake comes from attaching or activation,
    // which reads the enabled flag at that time.
    if (behaviour._awake) {
        UpdateBehaviour(behaviour, behaviour.GetGameObject().ActiveInHierarchy());
    }
}

void Runtime::InstallProject(Container::InstallerBase& installer) { installer.Install(_projectContainer); }

void Runtime::InjectObject(GameObject& object, Container::DiContainer& container) {
    // Setup runs on the object's own components first, then down through its children. Each call
    // is guarded separately, so one that fails does not keep the rest from being injected.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        std::shared_ptr<Component> component = object._components[i];
        if (component->_setupInjector != nullptr && !component->IsDestroyed()) {
            const Component& injected = *component;
            Log::Guarded([&] { return Common::DI::TypeName(typeid(injected)) + ".Setup on '" + object.Name() + "'"; },
                         [&] { component->_setupInjector(container, *component); });
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        std::shared_ptr<GameObject> child = object._children[i];
        InjectObject(*child, container);
    }
}

// ---- per-frame passes ----

void Runtime::StartPass() {
    // Behaviours woken by a Start wait for the next frame's pass, as do disabled ones. The walk
    // is due only once one of them became enabled: a disabled one may wait for many frames.
    std::size_t count = _unstarted.size();
    if (count == 0 || !_startsDue) {
        return;
    }
    // Cleared before the walk, so that a Start which enables another behaviour sets it again for
    // the next frame.
    _startsDue = false;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _unstarted[i];
        if (behaviour != nullptr && !behaviour->_started && behaviour->_enableCalled) {
            behaviour->_started = true;
            Call(*behaviour, "Start", &Behaviour::Start);
        }
    }
    // Closes the list up in place, including entries added during the walk, and renews the indexes
    // MarkDestroyed relies on: started A, disabled B, an empty slot and new C become B at 0 and C
    // at 1.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Behaviour* behaviour = _unstarted[i];
        if (behaviour != nullptr && !behaviour->_started) {
            behaviour->_startIndex = kept;
            _unstarted[kept++] = behaviour;
        }
    }
    _unstarted.resize(kept);
}

void Runtime::UpdatePass() {
    // The count is fixed here: behaviours woken during the pass are appended behind it and wait
    // for a later frame.
    std::size_t count = _updating.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _updating[i];
        if (behaviour != nullptr && behaviour->_started && behaviour->_enableCalled) {
            Call(*behaviour, "Update", &Behaviour::Update);
            // The slot is compared first because Update may have destroyed the behaviour, which
            // empties the slot; only then is the behaviour read again. One whose _updates is false
            // leaves the list for good, as slots are handed out only on waking.
            if (_updating[i] == behaviour && !behaviour->_updates) {
                _updating[i] = nullptr;
                _behavioursDirty = true;
            }
        }
    }
}

void Runtime::LateUpdatePass() {
    std::size_t count = _lateUpdating.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _lateUpdating[i];
        if (behaviour != nullptr && behaviour->_started && behaviour->_enableCalled) {
            Call(*behaviour, "LateUpdate", &Behaviour::LateUpdate);
            // The same check as in UpdatePass, on its own list: a behaviour may drop out of one
            // and stay in the other.
            if (_lateUpdating[i] == behaviour && !behaviour->_lateUpdates) {
                _lateUpdating[i] = nullptr;
                _behavioursDirty = true;
            }
        }
    }
}

void Runtime::CompactBehaviours() {
    if (!_behavioursDirty) {
        return;
    }
    // Must run outside the passes, because it shifts slots: with A, an empty slot and B, B moves
    // from index 2 to 1 and its stored index follows.
    _behavioursDirty = false;
    std::erase(_updating, nullptr);
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        _updating[i]->_updateIndex = i;
    }
    std::erase(_lateUpdating, nullptr);
    for (std::size_t i = 0; i < _lateUpdating.size(); ++i) {
        _lateUpdating[i]->_lateUpdateIndex = i;
    }
}

// ---- layouts ----

void Runtime::MarkLayoutDirty(Component& layout) { _dirtyLayouts.emplace_back(layout); }

void Runtime::ApplyLayouts() {
    // Laying out may resize children that have layouts of their own; a few rounds settle it.
    for (int round = 0; round < 8 && !_dirtyLayouts.empty(); ++round) {
        // Requests made while laying out go to the emptied list and are served in the next round.
        // What is left after eight rounds stays queued for the next call, so layouts that keep
        // triggering each other cannot hang the frame.
        _layoutScratch.swap(_dirtyLayouts);
        for (auto& entry : _layoutScratch) {
            if (Component* component = entry.Get(); component != nullptr) {
                if (auto* layout = dynamic_cast<ILayoutController*>(component); layout != nullptr) {
                    Log::Guarded("a layout", [&] { layout->ApplyLayout(); });
                }
            }
        }
        _layoutScratch.clear();
    }
}

// ---- destruction ----

void Runtime::Destroy(GameObject& object, float delaySeconds) {
    if (object.IsDestroyed()) {
        return;
    }
    if (delaySeconds > 0.0f) {
        // The object is not marked as requested yet, so an immediate Destroy can still overtake
        // the delay. At time 10 a delay of 2 falls due in the first frame whose time reaches 12.
        _delayedDestroy.push_back({Ref<GameObject>(object), _clock.Time() + static_cast<double>(delaySeconds)});
        return;
    }
    if (object._destroyRequested) {
        return;
    }
    object._destroyRequested = true;
    // The queue shares ownership, so the object lives until its turn even if its parent lets go of
    // it.
    _pendingDestroy.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
}

void Runtime::Destroy(Component& component) {
    // Rect() hands out this component without a check, so it must last as long as its object.
    if (dynamic_cast<RectTransform*>(&component) != nullptr) {
        throw std::logic_error("The rectangle of an object cannot be destroyed apart from its object");
    }
    if (component.IsDestroyed() || component._destroyRequested) {
        return;
    }
    component._destroyRequested = true;
    _pendingComponentDestroy.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Runtime::EndOfFrameDestruction() {
    if (!_delayedDestroy.empty()) {
        double now = _clock.Time();
        for (auto& entry : _delayedDestroy) {
            if (entry.due <= now) {
                if (GameObject* object = entry.object.Get(); object != nullptr) {
                    Destroy(*object);
                }
                entry.object = nullptr;
            }
        }
        // Looks at identity, not at life: an entry whose object is already gone keeps its identity
        // and stays until it is due, then goes with the others.
        std::erase_if(_delayedDestroy, [](const DelayedDestroy& entry) { return entry.object.Identity() == nullptr; });
    }
    // Destroy callbacks may destroy more; those go in the same frame.
    for (int round = 0; round < 100 && (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()); ++round) {
        // The queue is moved out, so that destroy calls made by callbacks fill a fresh one for the
        // next round. Requests beyond the hundredth round wait for the next frame.
        auto components = std::move(_pendingComponentDestroy);
        _pendingComponentDestroy.clear();
        for (auto& component : components) {
            DestroyComponentNow(*component);
        }
        auto objects = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& object : objects) {
            DestroyImmediate(*object);
        }
    }
}

// Each callback answers an earlier state: OnDisable needs a delivered OnEnable, OnDestroy needs an
// Awake. OnRelease is called even for a behaviour that never woke, and the cancellation comes
// last.
void Runtime::DestroyBehaviourCallbacks(Behaviour& behaviour) {
    if (behaviour._enableCalled) {
        behaviour._enableCalled = false;
        Call(behaviour, "OnDisable", &Behaviour::OnDisable);
    }
    if (behaviour._awake) {
        Call(behaviour, "OnDestroy", &Behaviour::OnDestroy);
    }
    Call(behaviour, "OnRelease", &Behaviour::OnRelease);
    if (behaviour._destroyCancellation != nullptr) {
        behaviour._destroyCancellation->Cancel();
    }
}

// Runs the callbacks of the whole subtree, parents before children, while nothing in it is marked
// destroyed yet, so Refs among its objects still work inside them. Marking each one as requested
// turns further Destroy calls on it into no-ops.
void Runtime::RunDestroyCallbacks(GameObject& object) {
    object._destroyRequested = true;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        std::shared_ptr<Component> component = object._components[i];
        component->_destroyRequested = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour != nullptr) {
            DestroyBehaviourCallbacks(*behaviour);
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        std::shared_ptr<GameObject> child = object._children[i];
        RunDestroyCallbacks(*child);
    }
}

void Runtime::MarkDestroyed(Component& component) {
    component._destroyed = true;
    if (component._gameObject != nullptr) {
        component._gameObject->MarkChanged();
    } else {
        ChangeMark::Raise();
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour != nullptr && behaviour->_awake) {
        // A stored index may be out of date once the behaviour has left the list, so the slot is
        // emptied only if it still holds this behaviour.
        if (behaviour->_updateIndex < _updating.size() && _updating[behaviour->_updateIndex] == behaviour) {
            _updating[behaviour->_updateIndex] = nullptr;
            _behavioursDirty = true;
        }
        if (behaviour->_lateUpdateIndex < _lateUpdating.size() &&
            _lateUpdating[behaviour->_lateUpdateIndex] == behaviour) {
            _lateUpdating[behaviour->_lateUpdateIndex] = nullptr;
            _behavioursDirty = true;
        }
        if (behaviour->_startIndex < _unstarted.size() && _unstarted[behaviour->_startIndex] == behaviour) {
            // Needs no dirty flag: StartPass skips empty slots and drops them when it closes up
            // its own list.
            _unstarted[behaviour->_startIndex] = nullptr;
        }
    }
}

void Runtime::MarkDestroyed(GameObject& object) {
    object._destroyed = true;
    for (auto& component : object._components) {
        MarkDestroyed(*component);
    }
    for (auto& child : object._children) {
        MarkDestroyed(*child);
    }
}

void Runtime::DestroyImmediate(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    // Detaching may release the last other owner, and the object is still in use until this method
    // returns.
    std::shared_ptr<GameObject> keep = std::static_pointer_cast<GameObject>(object.shared_from_this());
    RunDestroyCallbacks(object);
    // A callback may have destroyed this object in a nested call, which has then done the rest.
    if (object.IsDestroyed()) {
        return;
    }
    // Marked before detaching, so that the change still climbs to the parents the object is about
    // to leave.
    MarkDestroyed(object);
    object.DetachFromParent();
}

void Runtime::DestroyComponentNow(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    std::shared_ptr<Component> keep = std::static_pointer_cast<Component>(component.shared_from_this());
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour != nullptr) {
        DestroyBehaviourCallbacks(*behaviour);
    }
    MarkDestroyed(component);
    GameObject& owner = component.GetGameObject();
    // Comes last, as it drops the object's ownership; the local pointer keeps the component alive
    // to the end of the method.
    std::erase_if(owner._components, [&](const auto& held) { return held.get() == &component; });
}

void Runtime::DestroyScene(Scene& scene) {
    // Roots go in reverse so that sibling objects made later are destroyed first.
    while (!scene._roots.empty()) {
        std::shared_ptr<GameObject> root = scene._roots.back();
        DestroyImmediate(*root);
        // DestroyImmediate returns at once for a root already destroyed; without this removal such
        // a root would keep the loop going forever. The last root is looked up again each time
        // because callbacks may change the list.
        if (!scene._roots.empty() && scene._roots.back() == root) {
            scene._roots.pop_back();
        }
    }
}

void Runtime::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    // The old scene is still the active one while its destroy callbacks run; input is reset after
    // them and before the old scene is freed.
    DestroyScene(*_active);
    _input->Reset();
    _active = std::move(scene);
    ChangeMark::Raise();
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent() != nullptr) {
        throw std::logic_error("Only a root object can be kept across scene loads");
    }
    Scene& from = object.OwnerScene();
    if (&from == _persistent.get()) {
        return;
    }
    auto it = std::find_if(from._roots.begin(), from._roots.end(), [&](const auto& p) { return p.get() == &object; });
    // Keeps the object alive between leaving one scene's list and joining the other's.
    std::shared_ptr<GameObject> held = *it;
    from._roots.erase(it);
    // Every object of the subtree stores its scene itself, so all of them are redirected, not just
    // the root.
    std::function<void(GameObject&)> move = [&](GameObject& at) {
        at._scene = _persistent.get();
        for (auto& child : at._children) {
            move(*child);
        }
    };
    move(object);
    _persistent->_roots.push_back(std::move(held));
    object.MarkChanged();
}

void Runtime::CollectRootsInDrawOrder(std::vector<GameObject*>& out) const {
    out.clear();
    // Each scene is sorted within its own stretch of the list, so persistent roots follow the
    // active scene's whatever their sort order.
    for (const Scene* scene : {_active.get(), _persistent.get()}) {
        std::size_t first = out.size();
        for (const auto& root : scene->_roots) {
            out.push_back(root.get());
        }
        // A stable insertion sort: roots are few, and std::stable_sort would allocate each frame.
        for (std::size_t i = first + 1; i < out.size(); ++i) {
            GameObject* moving = out[i];
            std::size_t j = i;
            // Strictly greater, so equal orders never pass each other: orders 2, 1, 2, 0 become 0,
            // 1, 2, 2 with the two 2s as they were.
            while (j > first && out[j - 1]->SortOrder() > moving->SortOrder()) {
                out[j] = out[j - 1];
                --j;
            }
            out[j] = moving;
        }
    }
}

} // namespace Platform::Engine
