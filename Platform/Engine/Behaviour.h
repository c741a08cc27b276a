#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Tasks/Cancellation.h"

namespace Platform::Engine {

// A scripted component. The runtime calls, on the main thread:
//   Awake      once, synchronously inside the object's first activation (active in hierarchy);
//   OnEnable   each time it becomes enabled on an active object;
//   Start      once, at the next frame's update phase after it is first enabled and active;
//   Update     every frame while enabled on an active object;
//   LateUpdate every frame after the tweens, under the same condition;
//   OnDisable  when it stops being enabled on an active object (also before destruction);
//   OnDestroy  at destruction, only when Awake has run.
// An exception escaping any of them is logged and the frame goes on. A class that does not
// override Update (or LateUpdate) is called there once at most: the base's own one takes the
// behaviour off that pass, so an override never calls the base's.
class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return _awake; }

    // Cancelled when the behaviour is destroyed: pass it to delays and other waits of tasks that
    // touch this behaviour, so that they end instead of resuming on a destroyed object.
    Tasks::CancellationToken DestroyCancellationToken();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called at destruction after OnDestroy, also for a behaviour that never woke: for bases that
    // must let go of what they hold (a view's subscriptions) whatever happened before.
    virtual void OnRelease() {}

protected:
    Behaviour() = default;

private:
    friend class Runtime;
    bool _enabled = true;
    bool _awake = false;
    bool _enableCalled = false;
    bool _started = false;
    // Cleared by the base's Update and LateUpdate: nothing to do there.
    bool _updates = true;
    bool _lateUpdates = true;
    // The places in the runtime's lists of behaviours its update and late update passes walk.
    std::size_t _updateIndex = 0;
    std::size_t _lateUpdateIndex = 0;
    // The place in the runtime's list of behaviours awake but not started yet.
    std::size_t _startIndex = 0;
    std::unique_ptr<Tasks::CancellationTokenSource> _destroyCancellation;
};

} // namespace Platform::Engine
