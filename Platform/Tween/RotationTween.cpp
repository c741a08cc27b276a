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
    _end = _mode == RotateMode::FastBeyond360 ? _target : ShortestTurnEnd(_start, _target);
}

void RotationTween::Apply(float eased) {
    _setter(eased >= 1.0f ? _end : Lerp(_start, _end, eased));
}

} // namespace Platform::Tween
