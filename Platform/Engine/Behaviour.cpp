/*
 * Applies a behaviour's enabled flag, telling the runtime through the object's scene only when the
 * value really changes, and creates its destroy token source on first request.
 */
#include "Platform/Engine/Behaviour.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    GetGameObject().OwnerScene().OwnerRuntime().OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return _enabled && _awake && GetGameObject().ActiveInHierarchy(); }

Tasks::CancellationToken Behaviour::DestroyCancellationToken() {
    if (_destroyCancellation == nullptr) {
        _destroyCancellation = std::make_unique<Tasks::CancellationTokenSource>();
        // A source first created after destruction starts out cancelled, so late callers also get
        // a token that ends their waits.
        if (IsDestroyed()) {
            _destroyCancellation->Cancel();
        }
    }
    return _destroyCancellation->Token();
}

} // namespace Platform::Engine
