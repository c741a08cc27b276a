/*
 * Turns the number of children and the grid settings into cell positions. Arrange settles columns
 * and rows from the constraint, reduces them to cells per line and a number of lines, then aligns
 * the block those cells cover inside the padded rectangle. Each child finally takes the cell size
 * and its cell's lower-left corner; y grows upwards, so rows count down from the top edge.
 */
#include "Platform/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/RectTransform.h"

namespace Platform::UI {

void GridLayoutGroup::Arrange(const std::vector<Engine::GameObject*>& children) {
    int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    Engine::RectF area = Rect().LocalRect();
    Padding padding = GetPadding();
    float innerWidth = area.width - padding.left - padding.right;
    float innerHeight = area.height - padding.top - padding.bottom;
    // The last cell needs no spacing after it, so one spacing is added to the space: space 320,
    // cell 100 and spacing 10 give 330 / 110 = 3 cells.
    auto fit = [](float space, float cell, float spacing) {
        float step = cell + spacing;
        // The negated comparison makes a NaN step yield 1 as well.
        if (!(step > 0.0f) || !std::isfinite(space)) {
            return 1;
        }
        double fitting = std::floor((static_cast<double>(space) + spacing) / step);
        // Clamped while still a double, because converting a value beyond the int range is
        // undefined.
        return static_cast<int>(std::clamp(fitting, 1.0, 100000.0));
    };

    int columns = 1;
    int rows = 1;
    switch (_constraint) {
    case GridConstraint::FixedColumnCount:
        columns = _constraintCount;
        rows = (count + columns - 1) / columns;
        break;
    case GridConstraint::FixedRowCount:
        rows = _constraintCount;
        columns = (count + rows - 1) / rows;
        break;
    case GridConstraint::Flexible:
        columns = fit(innerWidth, _cellSize.x, _spacing.x);
        rows = fit(innerHeight, _cellSize.y, _spacing.y);
        break;
    }
    // Along the start axis a line holds as many cells as fit; lines are as many as needed.
    int perLine = _startAxis == GridAxis::Horizontal ? columns : rows;
    // Fewer children than fit shrink the block, so alignment moves the used cells: 2 children in a
    // horizontal line that could hold 5 are centred as 2.
    perLine = std::clamp(perLine, 1, count);
    int lines = (count + perLine - 1) / perLine;
    int usedColumns = _startAxis == GridAxis::Horizontal ? perLine : lines;
    int usedRows = _startAxis == GridAxis::Horizontal ? lines : perLine;

    float blockWidth = static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x;
    float blockHeight = static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y;
    Engine::Vec2 align = AlignmentFactors();
    float left = area.x + padding.left + (innerWidth - blockWidth) * align.x;
    float top = area.y + area.height - padding.top - (innerHeight - blockHeight) * align.y;

    bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = _startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int row = _startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the index: with 3 used columns, column 0 becomes 2.
        if (fromRight) {
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        Engine::GameObject& child = *children[static_cast<std::size_t>(i)];
        Engine::RectTransform& rect = child.Rect();
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        // The size must be set before PlaceChild, which reads it to work out the pivot's position.
        rect.SetSizeDelta(_cellSize);
        float x = left + static_cast<float>(column) * (_cellSize.x + _spacing.x);
        float y = top - static_cast<float>(row) * (_cellSize.y + _spacing.y) - _cellSize.y;
        PlaceChild(child, {x, y});
    }
}

} // namespace Platform::UI
