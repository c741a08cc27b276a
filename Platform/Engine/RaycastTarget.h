#pragma once

namespace Platform::Engine {

// A component that can catch the pointer (the UI graphics): the input system hit-tests the
// rectangles of active objects holding one that answers true.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual bool IsRaycastTarget() const = 0;
};

} // namespace Platform::Engine
