#pragma once

namespace Platform::Engine {

// A component that places its object's children (the UI layout groups). The object tells it when
// its children change; the runtime calls ApplyLayout once per request, before tweens and drawing.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void OnChildrenChanged() = 0;
    virtual void ApplyLayout() = 0;
};

} // namespace Platform::Engine
