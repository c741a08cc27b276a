#pragma once

namespace Platform::Engine {

// A component that confines its object's children to the object's rectangle (a scroll view's
// viewport): the renderer draws nothing of them outside it, and the input system lets no pointer
// outside it reach them.
class IChildClipper {
public:
    virtual ~IChildClipper() = default;
    virtual bool ClipsChildren() const = 0;
};

} // namespace Platform::Engine
