#include "Platform/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"

namespace Platform::UI {
namespace {

// Below this speed (pixels per second) coasting stops.
constexpr float RestSpeed = 1.0f;
// Pixels a notch of the mouse wheel moves a list.
constexpr float WheelStep = 120.0f;

} // namespace

ScrollRect::ScrollRect(Engine::Ref<Engine::RectTransform> content, Axis axis)
    : _content(std::move(content)), _axis(axis) {}

std::pair<float, float> ScrollRect::Range() const {
    const Engine::RectTransform* content = _content.Get();
    if (content == nullptr) {
        return {0.0f, 0.0f};
    }
    // In the content's own space, at no offset: what it covers, and what the viewport shows.
    const Engine::RectF area = content->LocalRect();
    float low = Along({area.x, area.y});
    float high = Along({area.x + area.width, area.y + area.height});
    for (const auto& child : content->GetGameObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyRequested()) {
            continue;
        }
        const Engine::RectTransform& rect = child->Rect();
        const Engine::Vec3 at = rect.LocalPositionIn(area);
        const float start = Along({at.x, at.y}) - Along(rect.Pivot()) * Along(rect.Size());
        low = std::min(low, start);
        high = std::max(high, start + Along(rect.Size()));
    }
    const Engine::Vec3 contentAt = content->LocalPosition();
    const float shift = Along({contentAt.x, contentAt.y}) - _applied;
    const Engine::RectF view = Rect().LocalRect();
    const float viewLow = Along({view.x, view.y}) - shift;
    const float viewHigh = Along({view.x + view.width, view.y + view.height}) - shift;
    const float min = viewHigh - high;
    const float max = viewLow - low;
    if (min > max) {
        return {0.0f, 0.0f};
    }
    return {std::min(min, 0.0f), std::max(max, 0.0f)};
}

void ScrollRect::SetOffset(float offset) {
    _offset = std::isfinite(offset) ? offset : 0.0f;
    Apply();
}

void ScrollRect::Apply() {
    const auto [min, max] = Range();
    _offset = std::clamp(_offset, min, max);
    if (Engine::RectTransform* content = _content.Get()) {
        const Engine::Vec2 at = content->AnchoredPosition();
        content->SetAnchoredPosition(_axis == Axis::Vertical ? Engine::Vec2{at.x, _offset} : Engine::Vec2{_offset, at.y});
        _applied = _offset;
    }
}

void ScrollRect::OnBeginDrag(const Input::PointerEventData&) {
    _dragging = true;
    _velocity = 0.0f;
    _lastOffset = _offset;
}

void ScrollRect::OnDrag(const Input::PointerEventData& event) {
    if (!_dragging) {
        return;
    }
    // The content follows the pointer: dragging up shows the rows further down.
    _offset += Along(event.delta);
    Apply();
}

void ScrollRect::OnEndDrag(const Input::PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const Input::PointerEventData& event) {
    if (_dragging || !std::isfinite(event.scrollDelta.x) || !std::isfinite(event.scrollDelta.y)) {
        return;
    }
    _velocity = 0.0f;
    if (_axis == Axis::Vertical) {
        _offset -= event.scrollDelta.y * WheelStep;
    } else {
        _offset -= (event.scrollDelta.x != 0.0f ? event.scrollDelta.x : -event.scrollDelta.y) * WheelStep;
    }
    Apply();
}

void ScrollRect::LateUpdate() {
    const float dt = Engine::Runtime::Current().Clock().UnscaledDeltaTime();
    const auto& input = Engine::Runtime::Current().Input();
    if (!_dragging && input.WasPrimaryPressedThisFrame() && Rect().ContainsWorldPoint(input.PointerPosition())) {
        // A press on a coasting list holds it where it is.
        _velocity = 0.0f;
    }
    if (dt > 0.0f) {
        if (_dragging) {
            // The release keeps the speed of the last few frames of the drag.
            const float speed = (_offset - _lastOffset) / dt;
            _velocity += (speed - _velocity) * std::min(1.0f, dt * 10.0f);
        } else if (_velocity != 0.0f) {
            _offset += _velocity * dt;
            _velocity *= std::pow(_decelerationRate, dt);
            const auto [min, max] = Range();
            if (_offset <= min || _offset >= max || std::abs(_velocity) < RestSpeed) {
                _velocity = 0.0f;
            }
        }
    }
    // Rows removed or added may have moved the end.
    Apply();
    _lastOffset = _offset;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = 0.0f;
}

} // namespace Platform::UI
