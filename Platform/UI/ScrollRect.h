#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Input/PointerEvents.h"

namespace Platform::UI {

// A vertical list that the player drags. Put it on the viewport (with a RectMask, and a graphic
// that catches the pointer between the rows); the content is a child whose top stays at the
// viewport's top when not scrolled. The content's height is what its active children cover, so a
// layout group may add and remove rows freely.
//
// A press that moves less than the input's drag threshold stays a tap on the row under it; a
// longer one drags the list, which keeps its speed after the release and slows down, and stops at
// either end (the first row at the top, the last at the bottom).
class ScrollRect final : public Engine::Behaviour,
                         public Input::IBeginDragHandler,
                         public Input::IDragHandler,
                         public Input::IEndDragHandler {
public:
    explicit ScrollRect(Engine::Ref<Engine::RectTransform> content);

    // How far the content is scrolled: 0 at the top, MaxOffset() at the bottom.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float MaxOffset() const;
    float Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    // The speed kept after one second of coasting (0.135: most of it gone within a second).
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    void OnBeginDrag(const Input::PointerEventData& event) override;
    void OnDrag(const Input::PointerEventData& event) override;
    void OnEndDrag(const Input::PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The height the content's active children cover, from its top.
    float ContentExtent() const;
    void Apply();

    Engine::Ref<Engine::RectTransform> _content;
    float _offset = 0.0f;
    float _lastOffset = 0.0f;
    float _velocity = 0.0f;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
};

} // namespace Platform::UI
