#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Tween/ValueTween.h"

namespace Platform::Tween {

// A shake: the value jumps between random offsets around its start, `vibrato` times per second,
// each offset within `strength` on each axis, and ends exactly at its start. `randomness` (0 to
// 180 degrees) is how far each direction may stray from the opposite of the one before; with
// fadeOut the offsets die down over each loop; with snapping the values are whole. Each loop
// shakes along a new random path.
class ShakeTween final : public Tween {
public:
    ShakeTween(Getter<Float3> getter, Setter<Float3> setter, float duration, Float3 strength, int vibrato,
               float randomness, bool snapping, bool fadeOut);

    // Seeds the one generator the shakes draw from, for tests.
    static void SeedRandom(uint32_t seed);

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Restart() override;

private:
    void MakePath();

    Getter<Float3> _getter;
    Setter<Float3> _setter;
    Float3 _strength;
    int _points;
    float _randomness;
    bool _snapping;
    bool _fadeOut;
    Float3 _start;
    std::vector<Float3> _offsets;
};

} // namespace Platform::Tween
