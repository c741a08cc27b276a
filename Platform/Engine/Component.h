#pragma once

#include <utility>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"

namespace Platform::Container {
class DiContainer;
}

namespace Platform::Engine {

class GameObject;
class RectTransform;

// Something attached to a scene object: a rectangle, a UI element, a behaviour. The object owns
// its components and outlives them, so GetGameObject() is always valid while the component is.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    RectTransform& Rect() const;

protected:
    Component() = default;
    // Raises the change mark for a change of what this component shows: its object's own mark
    // (see GameObject::MarkChanged), or the global one alone before it belongs to an object.
    void MarkChanged() const noexcept;
    // Raises the marks when the value differs; for setters.
    template <typename T, typename U>
    void AssignMarked(T& field, U&& value) {
        if (!(field == value)) {
            field = std::forward<U>(value);
            MarkChanged();
        }
    }
    // Called once the component belongs to its object.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class Runtime;
    using SetupInjector = void (*)(Container::DiContainer&, Component&);
    GameObject* _gameObject = nullptr;
    // Set for components whose class declares SetupDependencies: calls their Setup.
    SetupInjector _setupInjector = nullptr;
};

} // namespace Platform::Engine
