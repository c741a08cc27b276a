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

} // namespace

ScrollRect::ScrollRect(Engine::Ref<Engine::RectTransform> content) : _content(std::move(content)) {}

float ScrollRect::ContentExtent() const {
    const Engine::RectTransform* content = _content.Get();
    if (content == nullptr) {
        return 0.0f;
    }
    const Engine::RectF area = content->LocalRect();
    const float top = area.y + area.height;
    float extent = 0.0f;
    for (const auto& child : content->GetGameObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyRequested()) {
            continue;
        }
        const Engine::RectTransform& rect = child->Rect();
        const float bottom = rect.LocalPosition().y - rect.Pivot().y * rect.Height();
        extent = std::max(extent, top - bottom);
    }
    return extent;
}

float ScrollRect::MaxOffset() const { return std::max(0.0f, ContentExtent() - Rect().Height()); }

void ScrollRect::SetOffset(float offset) {
    _offset = std::isfinite(offset) ? offset : 0.0f;
    Apply();
}

void ScrollRect::Apply() {
    _offset = std::clamp(_offset, 0.0f, MaxOffset());
    if (Engine::RectTransform* content = _content.Get()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, _offset});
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
    _offset += event.delta.y;
    Apply();
}

void ScrollRect::OnEndDrag(const Input::PointerEventData&) { _dragging = false; }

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
            const float max = MaxOffset();
            if (_offset <= 0.0f || _offset >= max || std::abs(_velocity) < RestSpeed) {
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
