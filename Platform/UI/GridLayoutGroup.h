#pragma once

#include "Platform/UI/LayoutGroup.h"

namespace Platform::UI {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places the active children in a grid of equal cells (each child takes the cell size), filling
// along the start axis from the start corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    Engine::Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Engine::Vec2 size) { _cellSize = size; MarkDirty(); }
    Engine::Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Engine::Vec2 spacing) { _spacing = spacing; MarkDirty(); }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { _startCorner = corner; MarkDirty(); }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) { _startAxis = axis; MarkDirty(); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; MarkDirty(); }
    // The fixed column or row count (at least 1).
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; MarkDirty(); }

protected:
    void Arrange(const std::vector<Engine::GameObject*>& children) override;

private:
    Engine::Vec2 _cellSize{100.0f, 100.0f};
    Engine::Vec2 _spacing{};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Platform::UI
