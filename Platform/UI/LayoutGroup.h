#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LayoutController.h"
#include "Platform/Engine/Vector.h"
#include "Platform/UI/Text.h"

namespace Platform::UI {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the layout groups: they place the active children of their object, in child order,
// whenever the children, their activity or the group's settings change (applied by the runtime
// before the tweens and the drawing of the frame, or at once by Rebuild()).
class LayoutGroup : public Engine::Component, public Engine::ILayoutController {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; MarkDirty(); }
    // Where the block of children sits in the rectangle.
    TextAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; MarkDirty(); }

    void Rebuild() { ApplyLayout(); }

    void OnChildrenChanged() override { MarkDirty(); }
    void ApplyLayout() final;

protected:
    void OnAttached() override { MarkDirty(); }
    void MarkDirty();
    virtual void Arrange(const std::vector<Engine::GameObject*>& children) = 0;
    // 0, 0.5 or 1 along x (left to right) and along y (top to bottom).
    Engine::Vec2 AlignmentFactors() const;
    // Places a child so that its rectangle's lower-left corner is at `corner` in this object's space.
    static void PlaceChild(Engine::GameObject& child, Engine::Vec2 corner);

private:
    Padding _padding;
    TextAlignment _childAlignment = TextAlignment::UpperLeft;
    bool _dirty = false;
    bool _arranging = false;
    std::vector<Engine::GameObject*> _scratch;
};

} // namespace Platform::UI
