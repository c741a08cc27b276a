#include "Platform/Tween/RotationTween.h"

#include <cmath>
#include <utility>

namespace Platform::Tween {

float ShortestTurnEnd(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn < -180.0f) {
        turn += 360.0f;
    }
    return from + turn;
}

RotationTween::RotationTween(Getter<float> getter, Setter<float> setter, float end, float duration, RotateMode mode)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _target(end), _mode(mode) {}

void RotationTween::Begin() {
    _start = _getter();
    if (_mode == RotateMode::FastBeyond360) {
        // The current rotation counts as an angle in [0, 360): whole turns left by an earlier
        // tween are no part of it, so a second spin to an absolute target turns as far as the first.
        _start = std::fmod(_start, 360.0f);
        if (_start < 0.0f) {
            _start += 360.0f;
        }
        _end = _target;
    } else {
        _end = ShortestTurnEnd(_start, _target);
    }
}

void RotationTween::Apply(float eased) {
    _setter(eased >= 1.0f ? _end : Lerp(_start, _end, eased));
}

} // namespace Platform::Tween
