/*
 * Collects layout requests so that repeated setting changes cost one pass: MarkDirty registers the
 * group with the runtime once, and ApplyLayout clears the flag, gathers the active children and
 * hands them to the derived class's Arrange.
 */
#include "Platform/UI/LayoutGroup.h"

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace Platform::UI {

void LayoutGroup::MarkDirty() {
    if (_dirty || _arranging || IsDestroyed()) {
        return;
    }
    _dirty = true;
    GetGameObject().OwnerScene().OwnerRuntime().MarkLayoutDirty(*this);
}

void LayoutGroup::ApplyLayout() {
    _dirty = false;
    _scratch.clear();
    for (const auto& child : GetGameObject().Children()) {
        if (child->ActiveSelf() && !child->IsDestroyRequested()) {
            _scratch.push_back(child.get());
        }
    }
    // Sizing the children tells this group again; that is no reason to lay out once more.
    _arranging = true;
    Arrange(_scratch);
    _arranging = false;
}

Engine::Vec2 LayoutGroup::AlignmentFactors() const {
    int index = static_cast<int>(_childAlignment);
    // The alignments are listed row by row, three to a row: MiddleRight is 5, giving x = 2 * 0.5 =
    // 1 and y = 1 * 0.5 = 0.5.
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::PlaceChild(Engine::GameObject& child, Engine::Vec2 corner) {
    Engine::RectTransform& rect = child.Rect();
    Engine::Vec2 size = rect.Size();
    Engine::Vec2 pivot = rect.Pivot();
    Engine::Vec3 local = rect.LocalPosition();
    // The position is that of the pivot: corner 10, width 100 and pivot 0.5 give x = 60.
    rect.SetLocalPosition({corner.x + pivot.x * size.x, corner.y + pivot.y * size.y, local.z});
}

} // namespace Platform::UI
