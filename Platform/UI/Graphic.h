#pragma once

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/RaycastTarget.h"

namespace Platform::UI {

using Engine::Color;

// Base of what the renderer draws in an object's rectangle. A disabled graphic is not drawn and
// does not catch the pointer; raycastTarget decides whether an enabled one catches it.
class Graphic : public Engine::Component, public Engine::IRaycastTarget {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { AssignMarked(_enabled, enabled); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { AssignMarked(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { AssignMarked(_color.a, alpha); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    bool IsRaycastTarget() const override { return _enabled && _raycastTarget; }

protected:
    Graphic() = default;

private:
    bool _enabled = true;
    bool _raycastTarget = true;
    Color _color = Color::White();
};

} // namespace Platform::UI
