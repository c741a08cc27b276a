/*
 * Queues raw pointer, wheel and text input and turns it into handler calls on scene objects when
 * Dispatch runs. Each pointer event updates the shared press, drag and position state, hit-tests
 * the scene from the topmost object down, and walks up from the hit to the nearest object with a
 * suitable handler. Press, move and release build on one another: the press picks the drag and
 * click targets, a move past the threshold starts the drag, and the release ends in a drop or a
 * click. Text goes to the focused field, which a click sets and a press elsewhere clears.
 */
#include "Platform/Input/InputSystem.h"

#include <algorithm>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/ChildClipper.h"
#include "Platform/Engine/RaycastTarget.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Guarded.h"

namespace Platform::Input {

using Engine::GameObject;
using Engine::Ref;

namespace {

// Only behaviours have an enabled state to check; other components receive events until they are
// destroyed.
bool Receives(const Engine::Component& component) {
    if (component.IsDestroyed()) {
        return false;
    }
    if (const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(&component); behaviour != nullptr) {
        return behaviour->IsActiveAndEnabled();
    }
    return true;
}

// Components that can't receive right now don't count, so an object whose handlers are all
// disabled is passed over and its parent gets the event.
template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && Receives(*component)) {
            return true;
        }
    }
    return false;
}

// The hit object or its nearest ancestor with a handler.
template <typename Handler>
GameObject* FindHandler(GameObject* hit) {
    for (GameObject* at = hit; at != nullptr; at = at->Parent()) {
        if (at->ActiveInHierarchy() && !at->IsDestroyed() && HasHandler<Handler>(*at)) {
            return at;
        }
    }
    return nullptr;
}

// Calls the method on every receiving Handler component of the target. Activity is checked again
// here because an earlier handler of the same input may have deactivated or destroyed the target
// since it was found.
template <typename Handler, typename Method>
void Send(const Ref<GameObject>& target, const PointerEventData& event, Method method, const char* what) {
    GameObject* object = target.Get();
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    // Handlers may add components; go by index over the list as it grows.
    Ref<GameObject> alive(*object);
    for (std::size_t i = 0; alive && i < object->Components().size(); ++i) {
        // The shared pointer keeps the component alive through its own call, even if the handler
        // removes it from the object.
        std::shared_ptr<Engine::Component> component = object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && Receives(*component)) {
            Log::Guarded([&] { return std::string(what) + " on '" + object->Name() + "'"; },
                         [&] { (handler->*method)(event); });
        }
    }
}

bool CatchesPointer(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* target = dynamic_cast<const Engine::IRaycastTarget*>(component.get());
            target != nullptr && !component->IsDestroyed() && target->IsRaycastTarget()) {
            return true;
        }
    }
    return false;
}

bool ClipsChildren(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* clipper = dynamic_cast<const Engine::IChildClipper*>(component.get());
            clipper != nullptr && !component->IsDestroyed() && clipper->ClipsChildren()) {
            return true;
        }
    }
    return false;
}

// Depth first, last child first, so what is drawn later wins, and children win over their parent.
// Returning at the excluded object skips its whole subtree.
GameObject* HitTest(GameObject& object, Vec2 position, const GameObject* exclude) {
    if (&object == exclude || !object.ActiveInHierarchy() || object.IsDestroyed()) {
        return nullptr;
    }
    const auto& children = object.Children();
    // Children may stick out of their parent's rectangle and still be hit, unless the parent
    // clips: then a point outside it starts the loop at 0 and no child is tested.
    const bool clipped = ClipsChildren(object) && !object.Rect().ContainsWorldPoint(position);
    for (std::size_t i = clipped ? 0 : children.size(); i-- > 0;) {
        if (GameObject* hit = HitTest(*children[i], position, exclude); hit != nullptr) {
            return hit;
        }
    }
    if (CatchesPointer(object) && object.Rect().ContainsWorldPoint(position)) {
        return &object;
    }
    return nullptr;
}

} // namespace

InputSystem::InputSystem(Engine::Runtime& runtime) : _runtime(runtime) {}

// These calls only append to the queue, so events reach the objects in the order they were made,
// whatever their kind.
void InputSystem::PointerDown(Vec2 position) { _queue.push_back({RawType::Down, position, 0, {}}); }
void InputSystem::PointerMove(Vec2 position) { _queue.push_back({RawType::Move, position, 0, {}}); }
void InputSystem::PointerUp(Vec2 position) { _queue.push_back({RawType::Up, position, 0, {}}); }
void InputSystem::Scroll(Vec2 position, Vec2 delta) { _queue.push_back({RawType::Scroll, position, 0, {}, delta}); }
void InputSystem::SetTouchCount(int count) { _queue.push_back({RawType::Touches, {}, std::max(0, count), {}}); }
void InputSystem::TypeText(std::string text) { _queue.push_back({RawType::Text, {}, 0, std::move(text)}); }
void InputSystem::Backspace() { _queue.push_back({RawType::Backspace, {}, 0, {}}); }
void InputSystem::Submit() { _queue.push_back({RawType::Submit, {}, 0, {}}); }

// Takes effect at once, unlike the queued calls: text already waiting goes to whichever field has
// the focus when its turn comes.
void InputSystem::Focus(TextInput* field) { _focusedField = field; }

GameObject* InputSystem::Raycast(Vec2 position, const GameObject* exclude) const {
    _runtime.CollectRootsInDrawOrder(_roots);
    for (std::size_t i = _roots.size(); i-- > 0;) {
        if (GameObject* hit = HitTest(*_roots[i], position, exclude); hit != nullptr) {
            return hit;
        }
    }
    return nullptr;
}

// Snapshot of the current state, so callers update the positions and _currentHit first. With the
// last position at (300, 500) and the current one at (310, 505), delta is (10, 5).
PointerEventData InputSystem::MakeEvent() const {
    PointerEventData event;
    event.position = _position;
    event.pressPosition = _pressPosition;
    event.delta = _position - _lastPosition;
    event.pointerPress = _pressTarget;
    event.pointerDrag = _drag;
    event.pointerCurrentRaycast = _currentHit;
    event.dragging = _dragging;
    return event;
}

void InputSystem::Dispatch() {
    // Both flags cover one dispatch. A press and release queued for the same frame leave both
    // true, with _held already false.
    _pressedThisFrame = false;
    _releasedThisFrame = false;
    // Handlers may queue more input while the loop runs; it lands in the other vector and waits
    // for the next dispatch.
    _dispatching.swap(_queue);
    for (auto& event : _dispatching) {
        switch (event.type) {
        case RawType::Down: HandleDown(event.position); break;
        case RawType::Move: HandleMove(event.position); break;
        case RawType::Up: HandleUp(event.position); break;
        case RawType::Touches: _touchCount = event.count; break;
        case RawType::Scroll: HandleScroll(event.position, event.delta); break;
        case RawType::Text:
        case RawType::Backspace:
        case RawType::Submit: HandleText(event); break;
        }
    }
    _dispatching.clear();
}

// Forgets the press, drag, hover and focus without sending exit, end-drag or release events. The
// pointer position and drag threshold stay.
void InputSystem::Reset() {
    _queue.clear();
    _held = _dragging = false;
    _touchCount = 0;
    _pressHit = _pressTarget = _clickTarget = _drag = _currentHit = nullptr;
    _hovered.clear();
    _focusedField = nullptr;
}

void InputSystem::HandleDown(Vec2 position) {
    _lastPosition = _position;
    _position = position;
    _pressPosition = position;
    _held = true;
    _pressedThisFrame = true;
    _dragging = false;
    UpdateHover();
    GameObject* hit = Raycast(position);
    _currentHit = hit;
    _pressHit = hit;
    _pressTarget = FindHandler<IPointerDownHandler>(hit);
    _clickTarget = FindHandler<IPointerClickHandler>(hit);
    // A begin-drag handler further up wins over a plain drag handler nearer the hit; the latter is
    // used only when no ancestor has the former.
    GameObject* drag = FindHandler<IBeginDragHandler>(hit);
    _drag = drag != nullptr ? drag : FindHandler<IDragHandler>(hit);
    // A press outside the focused field, or on nothing, drops the focus; one on the field or its
    // children keeps it.
    if (_focusedField && _focusedField.Get() != (hit != nullptr ? hit->GetComponentInParent<TextInput>() : nullptr)) {
        _focusedField = nullptr;
    }
    Send<IPointerDownHandler>(_pressTarget, MakeEvent(), &IPointerDownHandler::OnPointerDown, "OnPointerDown");
}

void InputSystem::HandleMove(Vec2 position) {
    _lastPosition = _position;
    _position = position;
    // Distance is measured from the press, not the last move. At the default threshold of 10, a
    // press at (300, 500) and a move to (306, 508) is exactly 10 away and starts the drag. That
    // one move sends both OnBeginDrag and OnDrag.
    if (_held && !_dragging && _drag && (position - _pressPosition).Length() >= _dragThreshold) {
        _dragging = true;
        // The dragged object usually lies under the pointer, so it is left out to find what is
        // beneath it.
        _currentHit = Raycast(position, _drag.Get());
        Send<IBeginDragHandler>(_drag, MakeEvent(), &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        Send<IDragHandler>(_drag, MakeEvent(), &IDragHandler::OnDrag, "OnDrag");
    } else if (_dragging) {
        _currentHit = Raycast(position, _drag.Get());
        Send<IDragHandler>(_drag, MakeEvent(), &IDragHandler::OnDrag, "OnDrag");
    }
    UpdateHover();
}

void InputSystem::HandleUp(Vec2 position) {
    _lastPosition = _position;
    _position = position;
    _held = false;
    _releasedThisFrame = true;
    bool wasDragging = _dragging;
    GameObject* hit = Raycast(position, wasDragging ? _drag.Get() : nullptr);
    _currentHit = hit;
    if (wasDragging) {
        Ref<GameObject> dropTarget = FindHandler<IDropHandler>(hit);
        Send<IDropHandler>(dropTarget, MakeEvent(), &IDropHandler::OnDrop, "OnDrop");
        Send<IEndDragHandler>(_drag, MakeEvent(), &IEndDragHandler::OnEndDrag, "OnEndDrag");
    }
    // Looked up from the object first hit rather than _pressTarget, so a component handling only
    // the release still gets it, wherever the pointer is now.
    Send<IPointerUpHandler>(FindHandler<IPointerUpHandler>(_pressHit.Get()), MakeEvent(), &IPointerUpHandler::OnPointerUp,
                            "OnPointerUp");
    // Compares the handlers found, not the objects hit: pressing a button's label and releasing on
    // its icon still clicks the button.
    if (!wasDragging && _clickTarget && FindHandler<IPointerClickHandler>(hit) == _clickTarget.Get()) {
        if (auto* field = _clickTarget->GetComponent<TextInput>(); field != nullptr && field->AcceptsText()) {
            _focusedField = field;
        }
        Send<IPointerClickHandler>(_clickTarget, MakeEvent(), &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
    // Cleared only after the handlers have run, so OnDrop and OnEndDrag can still read the dragged
    // object and see dragging as true.
    _dragging = false;
    _pressHit = _pressTarget = _clickTarget = _drag = nullptr;
    // With the drag over, the dragged object counts for hovering again.
    UpdateHover();
}

// Goes by its own position and leaves the tracked pointer position and hover as they were.
void InputSystem::HandleScroll(Vec2 position, Vec2 delta) {
    PointerEventData event = MakeEvent();
    event.position = position;
    event.scrollDelta = delta;
    Send<IScrollHandler>(FindHandler<IScrollHandler>(Raycast(position)), event, &IScrollHandler::OnScroll, "OnScroll");
}

void InputSystem::HandleText(const RawEvent& event) {
    TextInput* field = _focusedField.Get();
    if (field == nullptr || !field->GetGameObject().ActiveInHierarchy() || !field->AcceptsText()) {
        return;
    }
    Log::Guarded("a text input", [&] {
        if (event.type == RawType::Text) {
            field->AppendFromUser(event.text);
        } else if (event.type == RawType::Backspace) {
            field->BackspaceFromUser();
        } else {
            field->SubmitFromUser();
        }
    });
}

// Hover covers the whole chain from the hit object up to its root. Going from an icon to a label
// in the same button exits the icon and enters the label, while the button and its parents get
// nothing. Exits come first, child before parent; enters follow, parent before child.
void InputSystem::UpdateHover() {
    GameObject* hit = Raycast(_position, _dragging ? _drag.Get() : nullptr);
    _hoverScratch.clear();
    for (GameObject* at = hit; at != nullptr; at = at->Parent()) {
        _hoverScratch.emplace_back(*at);
    }
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    PointerEventData event = MakeEvent();
    for (const auto& old : _hovered) {
        if (!contains(_hoverScratch, old)) {
            Send<IPointerExitHandler>(old, event, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
        }
    }
    for (std::size_t i = _hoverScratch.size(); i-- > 0;) {
        if (!contains(_hovered, _hoverScratch[i])) {
            Send<IPointerEnterHandler>(_hoverScratch[i], event, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
        }
    }
    // The new chain becomes the current one, and the old vector's storage is reused next time.
    _hovered.swap(_hoverScratch);
}

} // namespace Platform::Input
