#pragma once

#include <utility>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Input/PointerEvents.h"

namespace Platform::UI {

// A list that the player drags, up and down or side to side. Put it on the viewport (with a
// RectMask, and a graphic that catches the pointer between the rows); the content is a child of
// it that moves along the axis. What can be scrolled to is what the content's rectangle and its
// active children cover together, so a layout group may add and remove rows freely: a vertical
// list whose content's top is at the viewport's top rests there and scrolls down as far as the
// last row; a row of items centred in the viewport stays centred until it is wider than it.
//
// A press that moves less than the input's drag threshold stays a tap on the row under it; a
// longer one drags the list, which keeps its speed after the release and slows down, and stops at
// either end. Over it a mouse wheel scrolls it too.
class ScrollRect final : public Engine::Behaviour,
                         public Input::IBeginDragHandler,
                         public Input::IDragHandler,
                         public Input::IEndDragHandler,
                         public Input::IScrollHandler {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollRect(Engine::Ref<Engine::RectTransform> content, Axis axis = Axis::Vertical);

    // How far the content is moved along the axis from where it was built (up or right is
    // positive): a vertical list runs from 0 at its top to MaxOffset() at its bottom.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float MinOffset() const { return Range().first; }
    float MaxOffset() const { return Range().second; }
    float Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    // The speed kept after one second of coasting (0.135: most of it gone within a second).
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    void OnBeginDrag(const Input::PointerEventData& event) override;
    void OnDrag(const Input::PointerEventData& event) override;
    void OnEndDrag(const Input::PointerEventData& event) override;
    // A mouse wheel moves the list a step a notch: down shows what is further down or, on a
    // sideways list, further right.
    void OnScroll(const Input::PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The offsets at which the covered span still fills the viewport (both 0 when it does not).
    std::pair<float, float> Range() const;
    float Along(Engine::Vec2 v) const { return _axis == Axis::Vertical ? v.y : v.x; }
    void Apply();

    Engine::Ref<Engine::RectTransform> _content;
    Axis _axis;
    float _offset = 0.0f;
    // The offset the content was last placed at.
    float _applied = 0.0f;
    float _lastOffset = 0.0f;
    float _velocity = 0.0f;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
};

} // namespace Platform::UI
