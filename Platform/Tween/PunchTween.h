#pragma once

#include "Platform/Tween/ValueTween.h"

namespace Platform::Tween {

// A punch: the value springs from where it is toward value + punch and back, swinging about its
// start with a dying amplitude, and ends exactly where it started. `vibrato` is the number of
// swings per second (at least one swing in all); `elasticity` in [0, 1] is how far a swing goes
// beyond the start on the way back, as a share of the punch (0: never beyond the start).
class PunchTween final : public Tween {
public:
    PunchTween(Getter<Float3> getter, Setter<Float3> setter, Float3 punch, float duration, int vibrato,
               float elasticity);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Getter<Float3> _getter;
    Setter<Float3> _setter;
    Float3 _punch;
    float _swings;
    float _elasticity;
    Float3 _start;
};

} // namespace Platform::Tween
