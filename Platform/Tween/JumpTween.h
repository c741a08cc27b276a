#pragma once

#include "Platform/Tween/ValueTween.h"

namespace Platform::Tween {

// A jump: moves to the end position while y rises and falls in `jumps` arcs, each `power` high
// above the straight way, and lands exactly at the end. With snapping the values are whole.
class JumpTween final : public Tween {
public:
    JumpTween(Getter<Float3> getter, Setter<Float3> setter, Float3 end, float power, int jumps, float duration,
              bool snapping);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Getter<Float3> _getter;
    Setter<Float3> _setter;
    Float3 _end;
    float _power;
    int _jumps;
    bool _snapping;
    Float3 _start;
};

} // namespace Platform::Tween
