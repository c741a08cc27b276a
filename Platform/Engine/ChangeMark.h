#pragma once

#include <cstdint>

namespace Platform::Engine {

// A count raised by every change of what the screen shows: placement, activity, order and
// membership of objects, and the looks of what draws (sprites, texts, colours, fills). A window
// that finds it where it was at its last frame has nothing new to show. Main thread only.
class ChangeMark final {
public:
    static void Raise() noexcept { ++_revision; }
    static std::uint64_t Revision() noexcept { return _revision; }

    // Raises the mark when the value differs; for setters.
    template <typename T, typename U>
    static void Assign(T& field, U&& value) {
        if (!(field == value)) {
            field = static_cast<U&&>(value);
            Raise();
        }
    }

private:
    static inline std::uint64_t _revision = 1;
};

} // namespace Platform::Engine
