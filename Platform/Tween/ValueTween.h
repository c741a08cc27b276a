#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenValues.h"

namespace Platform::Tween {

template <typename T>
using Getter = Common::Utils::PooledFunction<T()>;
template <typename T>
using Setter = Common::Utils::PooledFunction<void(const T&)>;

// A tween of one value (float, Float2, Float3 or Float4) through a getter and a setter, from the
// value at its start (or the one given to From) to its end value.
template <typename T>
class ValueTween : public Tween {
public:
    ValueTween(Getter<T> getter, Setter<T> setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    // Starts from this value instead of the current one, and sets it at once.
    ValueTween& From(const T& start) {
        _start = start;
        _setter(start);
        return *this;
    }

    const T& EndValue() const { return _end; }

protected:
    void Begin() override {
        if (!_start) {
            _start = _getter();
        }
    }

    void Apply(float eased) override { _setter(eased >= 1.0f ? _end : Lerp(*_start, _end, eased)); }

private:
    Getter<T> _getter;
    Setter<T> _setter;
    T _end;
    std::optional<T> _start;
};

} // namespace Platform::Tween
