/*
 * Swings a value about its start along a sine wave that fades linearly to nothing.
 */
#include "Platform/Tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Platform::Tween {

// The base is built first, so Duration() can be used for the swings: vibrato 10 over 0.5 s gives
// 5.
PunchTween::PunchTween(Getter<Float3> getter, Setter<Float3> setter, Float3 punch, float duration, int vibrato,
                       float elasticity)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _swings(std::max(1.0f, static_cast<float>(std::max(vibrato, 1)) * Duration())),
      _elasticity(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f) {}

void PunchTween::Begin() { _start = _getter(); }

void PunchTween::Apply(float eased) {
    if (eased >= 1.0f) {
        _setter(_start);
        return;
    }
    float wave = std::sin(2.0f * std::numbers::pi_v<float> * _swings * eased);
    if (wave < 0.0f) {
        wave *= _elasticity;
    }
    // With one swing, eased 0.25 is the sine's peak, and the fade leaves 0.75 of the punch.
    const float amount = wave * (1.0f - eased);
    _setter({_start.x + _punch.x * amount, _start.y + _punch.y * amount, _start.z + _punch.z * amount});
}

} // namespace Platform::Tween
