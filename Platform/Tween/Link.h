#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "Core/Common.Utils/PooledFunction.h"

namespace Platform::Tween {

// What a tween is linked to: the tween dies (killed, not completed) at the first update after the
// linked thing is gone. Made from a scene object's Ref, from any weak or shared pointer, or from a
// test of liveness. The test lives in a block of the recycling pool: a scene object's Ref is too
// large for std::function to hold in place, and a tween is linked each time it starts.
class Link {
public:
    Link() = default;

    template <typename T>
    Link(std::weak_ptr<T> token) : _token(std::weak_ptr<const void>(std::move(token))), _hasToken(true) {}

    template <typename T>
    Link(const std::shared_ptr<T>& token) : _token(std::weak_ptr<const void>(token)), _hasToken(true) {}

    // Anything that tells whether its target lives (a scene object's Ref).
    template <typename Handle>
        requires requires(const Handle& handle) {
            { handle.IsAlive() } -> std::convertible_to<bool>;
        }
    Link(Handle handle) : _isAlive([handle = std::move(handle)] { return static_cast<bool>(handle.IsAlive()); }) {}

    explicit Link(std::function<bool()> isAlive) : _isAlive(std::move(isAlive)) {}

    // A default link is never gone.
    bool IsGone() const {
        if (_hasToken && _token.expired()) {
            return true;
        }
        return _isAlive && !_isAlive();
    }

private:
    std::weak_ptr<const void> _token;
    bool _hasToken = false;
    Common::Utils::PooledFunction<bool()> _isAlive;
};

} // namespace Platform::Tween
