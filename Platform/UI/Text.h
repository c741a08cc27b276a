#pragma once

#include <string>

#include "Platform/Engine/Vector.h"
#include "Platform/UI/Graphic.h"

namespace Platform::UI {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A UTF-8 text drawn in the rectangle. Texts do not catch the pointer unless told to. An outline
// (a ring of the given width around each glyph) and a drop shadow (the text again, offset and in
// its own colour) keep numbers legible over art; both are in reference units, zero for none.
class Text final : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { AssignMarked(_text, std::move(text)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { AssignMarked(_fontSize, size); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { AssignMarked(_alignment, alignment); }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { AssignMarked(_bold, bold); }

    float OutlineWidth() const { return _outlineWidth; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutline(Color color, float width) {
        AssignMarked(_outlineColor, color);
        AssignMarked(_outlineWidth, width);
    }
    Engine::Vec2 ShadowOffset() const { return _shadowOffset; }
    Color ShadowColor() const { return _shadowColor; }
    // The offset counts y up, as positions do: (3, -3) puts the shadow below and to the right.
    void SetShadow(Color color, Engine::Vec2 offset) {
        AssignMarked(_shadowColor, color);
        AssignMarked(_shadowOffset, offset);
    }

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _bold = false;
    float _outlineWidth = 0.0f;
    Color _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Vec2 _shadowOffset{0.0f, 0.0f};
    Color _shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
};

} // namespace Platform::UI
