/*
 * Shakes a Float3 along a piecewise linear path of random offsets around the value read when the
 * tween begins. Begin stores that start value and builds the path, Apply interpolates along it,
 * and Restart builds a fresh path around the same start for the next loop. The random numbers come
 * from one generator shared by the shakes, so SeedRandom affects them together.
 */
#include "Platform/Tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace Platform::Tween {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(Generator()); }

// Gives the number of path segments: vibrato 10 over 0.5 seconds gives 5. The lower bound of 2
// leaves at least one random point between the two resting ends. The constructor passes
// Duration(), which is already finite and not negative.
int ShakePoints(int vibrato, float duration) {
    // Bounded so that an absurd vibrato or duration cannot ask for a huge path.
    const float wanted = static_cast<float>(std::max(vibrato, 1)) * duration;
    return static_cast<int>(std::clamp(wanted, 2.0f, 10000.0f));
}

} // namespace

ShakeTween::ShakeTween(Getter<Float3> getter, Setter<Float3> setter, float duration, Float3 strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _strength(strength),
      _points(ShakePoints(vibrato, Duration())),
      _randomness(std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f),
      _snapping(snapping),
      _fadeOut(fadeOut) {}

void ShakeTween::SeedRandom(uint32_t seed) { Generator().seed(seed); }

void ShakeTween::Begin() {
    _start = _getter();
    MakePath();
}

void ShakeTween::Restart() { MakePath(); }

void ShakeTween::MakePath() {
    // The path starts and ends at the start value; between them each direction turns about half
    // a turn from the one before, strayed by up to `randomness` degrees.
    _offsets.assign(static_cast<std::size_t>(_points) + 1, Float3{});
    constexpr float degrees = std::numbers::pi_v<float> / 180.0f;
    float angle = Uniform(0.0f, 360.0f);
    for (int i = 1; i < _points; ++i) {
        if (i > 1) {
            angle += 180.0f + Uniform(-_randomness, _randomness);
        }
        // With 5 points and fadeOut, the inner offsets are scaled by 1, 0.8, 0.6 and 0.4.
        const float fade = _fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(_points) : 1.0f;
        _offsets[static_cast<std::size_t>(i)] = {_strength.x * std::cos(angle * degrees) * fade,
                                                 _strength.y * std::sin(angle * degrees) * fade,
                                                 _strength.z * Uniform(-1.0f, 1.0f) * fade};
    }
}

void ShakeTween::Apply(float eased) {
    // Setting the stored start, rather than a sum, makes the end exact.
    if (eased >= 1.0f || _offsets.empty()) {
        _setter(_start);
        return;
    }
    const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_points);
    // With 5 points, eased 0.5 gives along 2.5, halfway between offsets 2 and 3. The cap keeps
    // index + 1 inside the path if the product rounds up to _points.
    const auto index = std::min(static_cast<std::size_t>(along), static_cast<std::size_t>(_points) - 1);
    const Float3 offset = Lerp(_offsets[index], _offsets[index + 1], along - static_cast<float>(index));
    Float3 position{_start.x + offset.x, _start.y + offset.y, _start.z + offset.z};
    if (_snapping) {
        position = {std::round(position.x), std::round(position.y), std::round(position.z)};
    }
    _setter(position);
}

} // namespace Platform::Tween
