#pragma once

#include <string>

#include "Platform/UI/Graphic.h"

namespace Platform::UI {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A UTF-8 text drawn in the rectangle. Texts do not catch the pointer unless told to.
class Text final : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _bold = false;
};

} // namespace Platform::UI
