#pragma once

#include <cmath>
#include <concepts>
#include <memory>

namespace Utils::Reactive {

// When a property's new value counts as unchanged, and which element a list removes.
// Floating point values are equal when numerically equal (0 equals -0) or both NaN; objects
// held by pointer are equal when they are the same object (both empty counts as equal); every
// other type uses its own operator== (records: `bool operator==(const X&) const = default;`).
// Specialise ValueEquality<T> for a type that needs another rule.
template <typename T>
struct ValueEquality {
    static bool Equal(const T& a, const T& b) { return a == b; }
};

template <std::floating_point T>
struct ValueEquality<T> {
    static bool Equal(T a, T b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <typename U>
struct ValueEquality<std::shared_ptr<U>> {
    static bool Equal(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b) {
        return a.get() == b.get();
    }
};

template <typename T>
bool ValuesEqual(const T& a, const T& b) {
    return ValueEquality<T>::Equal(a, b);
}

} // namespace Utils::Reactive
