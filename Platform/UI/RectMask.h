#pragma once

#include "Platform/Engine/ChildClipper.h"
#include "Platform/Engine/Component.h"

namespace Platform::UI {

// Clips the object's children to its rectangle, for drawing and for the pointer alike. The
// rectangle is taken upright on screen (rotation is not followed).
class RectMask final : public Engine::Component, public Engine::IChildClipper {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { AssignMarked(_enabled, enabled); }
    bool ClipsChildren() const override { return _enabled && !IsDestroyed(); }

private:
    bool _enabled = true;
};

} // namespace Platform::UI
