/*
 * Fits square cells to the rectangle's width first and falls back to its height when the rows
 * would not fit.
 */
#include "Scripts/UI/MergePanel/SizeHelper.h"

namespace UI::MergePanel {

float SizeHelper::CalculateCellSize(const Platform::UI::GridLayoutGroup& grid, Platform::Engine::RectF rect,
                                    FieldSize size) {
    const float spacing = grid.Spacing().x;
    float cell = rect.width / static_cast<float>(size.Width) - spacing;
    // For 500 by 300, spacing 10 and 5 by 4 cells, the width gives 500 / 5 - 10 = 90; four rows of
    // 100 exceed 300, so the height decides: 300 / 4 - 10 = 65.
    if ((spacing + cell) * static_cast<float>(size.Height) > rect.height) {
        cell = rect.height / static_cast<float>(size.Height) - spacing;
    }
    return cell;
}

} // namespace UI::MergePanel
