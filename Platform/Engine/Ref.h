#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "Platform/Engine/Object.h"

namespace Platform::Engine {

// Thrown when code reaches through a Ref whose object has been destroyed. Every engine callback
// boundary catches and logs it, as any other exception.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A handle to a scene object or component that knows when its target is gone. It never keeps the
// target alive; an empty Ref and a Ref to a destroyed target both test false.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target)
        : _life(std::static_pointer_cast<const Object>(static_cast<const Object&>(target).shared_from_this())),
          _raw(&target) {}
    Ref(T* target) {
        if (target != nullptr) {
            *this = Ref(*target);
        }
    }
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : _life(other._life), _raw(other._raw) {}

    // The target, or nullptr once it is gone.
    T* Get() const {
        if (_raw == nullptr || _life.expired() || static_cast<const Object*>(_raw)->IsDestroyed()) {
            return nullptr;
        }
        return _raw;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    // Identity of the target, valid to compare even after it is gone.
    const void* Identity() const { return _raw; }
    friend bool operator==(const Ref& a, const Ref& b) { return a._raw == b._raw; }

    template <typename U>
    Ref<U> As() const {
        T* target = Get();
        U* cast = target == nullptr ? nullptr : dynamic_cast<U*>(target);
        return cast == nullptr ? Ref<U>() : Ref<U>(*cast);
    }

private:
    template <typename U>
    friend class Ref;

    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw MissingObjectError(_raw == nullptr ? "The reference is not set"
                                                     : "The object has been destroyed");
        }
        return *target;
    }

    std::weak_ptr<const Object> _life;
    T* _raw = nullptr;
};

} // namespace Platform::Engine
