#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"

namespace Platform::Input {

using Engine::Vec2;

struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    // The object the press went to, the object being dragged, the object under the pointer.
    Engine::Ref<Engine::GameObject> pointerPress;
    Engine::Ref<Engine::GameObject> pointerDrag;
    Engine::Ref<Engine::GameObject> pointerCurrentRaycast;
    bool dragging = false;
    // A scroll's turn of the wheel, in notches: y up is away from the player, x to the right.
    Vec2 scrollDelta;
};

// Implemented by components that receive pointer events. An event goes to the nearest object,
// from the one hit upwards through its parents, that has a component implementing the handler;
// every such component of that object receives it (behaviours only while active and enabled).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and a release on the same object without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// Drag events go to the object found from the press, by IBeginDragHandler or IDragHandler.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// The drop goes to the nearest drop handler under the released pointer, the dragged object and
// its children excluded from the hit test; it arrives before the drag's end.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEventData& event) = 0;
};

// A mouse wheel turned over the object (the nearest handler from the object under the pointer).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

} // namespace Platform::Input
