#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"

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
    // Called once the component belongs to its object.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;
};

} // namespace Platform::Engine
