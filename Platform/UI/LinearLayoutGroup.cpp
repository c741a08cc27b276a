/*
 * Lays children in a row or column in two passes: the first adds up their sizes and the gaps, the
 * second moves a cursor from the aligned start and places each child. Across the line, each child
 * is aligned on its own.
 */
#include "Platform/UI/LinearLayoutGroup.h"

#include "Platform/Engine/RectTransform.h"

namespace Platform::UI {

void LinearLayoutGroup::Arrange(const std::vector<Engine::GameObject*>& children) {
    if (children.empty()) {
        return;
    }
    Engine::RectF area = Rect().LocalRect();
    Padding padding = GetPadding();
    float innerWidth = area.width - padding.left - padding.right;
    float innerHeight = area.height - padding.top - padding.bottom;
    float total = 0.0f;
    for (auto* child : children) {
        Engine::Vec2 size = child->Rect().Size();
        total += _horizontal ? size.x : size.y;
    }
    // There is one gap fewer than children: three of width 100 with spacing 10 total 320, and
    // centred in 400 they start 40 in.
    total += _spacing * static_cast<float>(children.size() - 1);

    Engine::Vec2 align = AlignmentFactors();
    float cursor = _horizontal ? area.x + padding.left + (innerWidth - total) * align.x
                               : area.y + area.height - padding.top - (innerHeight - total) * align.y;
    for (auto* child : children) {
        Engine::Vec2 size = child->Rect().Size();
        if (_horizontal) {
            float y = area.y + area.height - padding.top - size.y - (innerHeight - size.y) * align.y;
            PlaceChild(*child, {cursor, y});
            cursor += size.x + _spacing;
        } else {
            float x = area.x + padding.left + (innerWidth - size.x) * align.x;
            // The cursor is the child's top edge, while PlaceChild takes the lower corner.
            PlaceChild(*child, {x, cursor - size.y});
            cursor -= size.y + _spacing;
        }
    }
}

} // namespace Platform::UI
