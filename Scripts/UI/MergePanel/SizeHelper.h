#pragma once

#include "Platform/Engine/Vector.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Scripts/UI/MergePanel/FieldSize.h"

namespace UI::MergePanel {

class SizeHelper final {
public:
    // The edge of the square cells that fit the field into the rectangle, with the grid's
    // horizontal spacing between columns and between rows.
    static float CalculateCellSize(const Platform::UI::GridLayoutGroup& grid, Platform::Engine::RectF rect,
                                   FieldSize size);
};

} // namespace UI::MergePanel
