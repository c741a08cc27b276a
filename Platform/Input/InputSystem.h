#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/Input/TextInput.h"

namespace Platform::Engine {
class Runtime;
}

namespace Platform::Input {

// The pointer and keyboard text input of the run. Raw input (from the window's backend, a script
// or a test: the same calls) is queued and dispatched to the objects at the next frame's input
// phase, before any update; polling reads the state as of that phase.
//
// Positions are screen pixels of the reference resolution, origin at the lower-left corner, y up
// (the same space as world positions).
class InputSystem {
public:
    explicit InputSystem(Engine::Runtime& runtime);

    // Raw input.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void SetTouchCount(int count);
    // A mouse wheel turned by that many notches with the pointer at the position.
    void Scroll(Vec2 position, Vec2 delta);
    // Text typed into the focused text input (UTF-8), and its editing keys.
    void TypeText(std::string text);
    void Backspace();
    void Submit();

    // Movement from the press, in pixels, at which a press turns into a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Polling.
    bool IsPrimaryHeld() const { return _held; }
    bool WasPrimaryPressedThisFrame() const { return _pressedThisFrame; }
    bool WasPrimaryReleasedThisFrame() const { return _releasedThisFrame; }
    Vec2 PointerPosition() const { return _position; }
    int TouchCount() const { return _touchCount; }
    bool IsDragging() const { return _dragging; }
    Engine::Ref<Engine::GameObject> DraggedObject() const { return _dragging ? _drag : nullptr; }
    Engine::Ref<TextInput> FocusedField() const { return _focusedField; }
    void Focus(TextInput* field);

    // The topmost active object under the position whose graphic catches the pointer, the given
    // object and its children excluded.
    Engine::GameObject* Raycast(Vec2 position, const Engine::GameObject* exclude = nullptr) const;

    // The engine's own use.
    void Dispatch();
    void Reset();

private:
    enum class RawType : std::uint8_t { Down, Move, Up, Touches, Text, Backspace, Submit, Scroll };
    struct RawEvent {
        RawType type;
        Vec2 position;
        int count = 0;
        std::string text;
        Vec2 delta{};
    };

    void HandleDown(Vec2 position);
    void HandleMove(Vec2 position);
    void HandleUp(Vec2 position);
    void HandleText(const RawEvent& event);
    void HandleScroll(Vec2 position, Vec2 delta);
    void UpdateHover();
    PointerEventData MakeEvent() const;

    Engine::Runtime& _runtime;
    std::vector<RawEvent> _queue;
    std::vector<RawEvent> _dispatching;
    mutable std::vector<Engine::GameObject*> _roots;
    std::vector<Engine::Ref<Engine::GameObject>> _hovered;
    std::vector<Engine::Ref<Engine::GameObject>> _hoverScratch;

    float _dragThreshold = 10.0f;
    bool _held = false;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;
    bool _dragging = false;
    int _touchCount = 0;
    Vec2 _position;
    Vec2 _lastPosition;
    Vec2 _pressPosition;
    Engine::Ref<Engine::GameObject> _pressHit;
    Engine::Ref<Engine::GameObject> _pressTarget;
    Engine::Ref<Engine::GameObject> _clickTarget;
    Engine::Ref<Engine::GameObject> _drag;
    Engine::Ref<Engine::GameObject> _currentHit;
    Engine::Ref<TextInput> _focusedField;
};

} // namespace Platform::Input
