#pragma once

#include "Platform/UI/LayoutGroup.h"

namespace Platform::UI {

// Places the active children one after another in child order, each at its own size, with the
// spacing between them: left to right (horizontal) or top to bottom (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; MarkDirty(); }

protected:
    explicit LinearLayoutGroup(bool horizontal) : _horizontal(horizontal) {}
    void Arrange(const std::vector<Engine::GameObject*>& children) override;

private:
    bool _horizontal;
    float _spacing = 0.0f;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace Platform::UI
