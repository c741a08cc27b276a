/*
 * Adds a row of equal parabolic arcs in y to a straight move from the position read at Begin to
 * the end.
 */
#include "Platform/Tween/JumpTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform::Tween {

JumpTween::JumpTween(Getter<Float3> getter, Setter<Float3> setter, Float3 end, float power, int jumps,
                     float duration, bool snapping)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _power(std::isfinite(power) ? power : 0.0f),
      _jumps(std::max(jumps, 1)),
      _snapping(snapping) {}

void JumpTween::Begin() { _start = _getter(); }

void JumpTween::Apply(float eased) {
    if (eased >= 1.0f) {
        _setter(_end);
        return;
    }
    Float3 position = Lerp(_start, _end, eased);
    const float arcs = eased * static_cast<float>(_jumps);
    // The share of the current arc already done. With 2 jumps, eased 0.25 gives 0.5, where 4 * 0.5
    // * 0.5 = 1 lifts y by the full power; eased 0.5 gives 0, back on the straight way.
    const float within = arcs - std::floor(arcs);
    position.y += _power * 4.0f * within * (1.0f - within);
    if (_snapping) {
        position = {std::round(position.x), std::round(position.y), std::round(position.z)};
    }
    _setter(position);
}

} // namespace Platform::Tween
