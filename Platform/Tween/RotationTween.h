#pragma once

#include "Platform/Tween/ValueTween.h"

namespace Platform::Tween {

enum class RotateMode {
    // Turns the shortest way to the target angle (at most half a turn).
    Fast,
    // Turns straight from the current angle (taken in [0, 360)) to the target, whole turns
    // included: 0 to -2160 is six turns clockwise, and so is -2160 to -4320.
    FastBeyond360,
};

// The angle the shortest way from `from` to `to` ends at: `from` plus a turn in [-180, 180].
float ShortestTurnEnd(float from, float to);

// A tween of a rotation about z, in degrees.
class RotationTween final : public Tween {
public:
    RotationTween(Getter<float> getter, Setter<float> setter, float end, float duration, RotateMode mode);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Getter<float> _getter;
    Setter<float> _setter;
    float _target;
    RotateMode _mode;
    float _start = 0.0f;
    float _end = 0.0f;
};

} // namespace Platform::Tween
