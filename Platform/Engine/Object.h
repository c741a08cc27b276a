#pragma once

#include <memory>

namespace Platform::Engine {

// Base of everything that lives in a scene (objects and their components). Always owned by a
// std::shared_ptr held by its scene or its object; everyone else reaches it through a Ref, which
// reports the object gone once it has been destroyed.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once the end-of-frame destruction has run for this object.
    bool IsDestroyed() const { return _destroyed; }
    // True from the Destroy request until the destruction has run (and after).
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    Object() = default;

private:
    friend class Runtime;
    friend class GameObject;
    bool _destroyed = false;
    bool _destroyRequested = false;
};

} // namespace Platform::Engine
