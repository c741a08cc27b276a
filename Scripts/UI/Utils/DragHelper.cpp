/*
 * Runs one drag at a time, with the behaviour's enabled flag as the drag state. StartDrag moves
 * the view under this object and subscribes OnDrag, which only records the pointer target; Update
 * eases the view towards it and calls EndDrag on release.
 */
#include "Scripts/UI/Utils/DragHelper.h"

#include <algorithm>

#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"

namespace UI::Utils {

using Platform::Engine::Runtime;
using Platform::Engine::Vec3;

void DragHelper::Awake() { SetEnabled(false); }

bool DragHelper::IsDropOfCurrentDrag() const {
    if (IsDragging()) {
        return true;
    }
    // The flag keeps the initial frame number 0 from passing as a real end.
    return _endedAtAll && _endedAtFrame == Runtime::Current().Clock().FrameCount();
}

void DragHelper::StartDrag(MergePanel::MinerView& current) {
    EndDrag();
    _current = current;
    _parent = current.GetGameObject().Parent();
    current.GetGameObject().SetParent(&GetGameObject(), true);
    _targetScale = Vec3{1.0f, 1.0f, 1.0f} * _scaleFactor;
    current.DragEvent().Subscribe({this, &DragHelper::OnDrag});
    _startDragEvent.Trigger();
    SetEnabled(true);
}

void DragHelper::OnDrag() {
    if (!IsDragging()) {
        return;
    }
    const auto pointer = Runtime::Current().Input().PointerPosition();
    _target = {pointer.x, pointer.y, 0.0f};
}

void DragHelper::EndDrag() {
    if (!IsDragging()) {
        return;
    }
    if (MergePanel::MinerView* view = _current.Get(); view != nullptr) {
        auto& rect = view->Rect();
        rect.SetLocalScale({1.0f, 1.0f, 1.0f});
        // A view that something else has already moved to another parent stays where it is.
        if (view->GetGameObject().Parent() == &GetGameObject() && _parent) {
            view->GetGameObject().SetParent(_parent.Get(), true);
            rect.SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        view->DragEvent().Unsubscribe({this, &DragHelper::OnDrag});
    }
    _endedAtAll = true;
    _endedAtFrame = Runtime::Current().Clock().FrameCount();
    // Triggered before disabling, so subscribers still see IsDragging() as true.
    _endDragEvent.Trigger();
    SetEnabled(false);
}

void DragHelper::Update() {
    auto& runtime = Runtime::Current();
    if (MergePanel::MinerView* view = _current.Get(); view != nullptr) {
        auto& rect = view->Rect();
        // With a factor of 20, a 0.01 s frame covers 0.2 of the remaining distance; from 0.05 s on
        // the clamp lands on the target without overshooting.
        const float t = std::clamp(runtime.Clock().DeltaTime() * _lerpFactor, 0.0f, 1.0f);
        const Vec3 scale = rect.LocalScale();
        rect.SetLocalScale(scale + (_targetScale - scale) * t);
        const Vec3 position = rect.Position();
        rect.SetPosition(position + (_target - position) * t);
    }
    if (runtime.Input().WasPrimaryReleasedThisFrame()) {
        EndDrag();
    }
}

} // namespace UI::Utils
