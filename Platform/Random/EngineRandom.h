#pragma once

#include <cstdint>

namespace Platform::Random {

// The engine's shared uniform random generator (xorshift128), used where the game draws from
// "the engine's" generator rather than from its own seeded ones. Main thread only.

// A float between 0 and 1, both ends included.
float Value();
// A float between min and max, both ends included (also when max is below min).
float Range(float min, float max);
// The test hook: the same seed gives the same draws.
void InitState(std::int32_t seed);

} // namespace Platform::Random
