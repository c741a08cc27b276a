#pragma once

#include "Platform/Engine/Component.h"

namespace Platform::UI {

// Clips what the object's children draw to the object's rectangle (its bounds on screen, so a
// turned rectangle clips to the upright box around it). Masks inside masks clip to the overlap.
// Only drawing is clipped: the pointer still reaches a child outside the rectangle.
class RectMask final : public Engine::Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    bool _enabled = true;
};

} // namespace Platform::UI
