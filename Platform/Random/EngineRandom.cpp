/*
 * One process-wide xorshift128 state feeds every draw here: each step shifts its words along and
 * makes a new last one, and InitState replaces the whole state. Until then the sequence starts
 * from the steady clock, so it differs between runs.
 */
#include "Platform/Random/EngineRandom.h"

#include <algorithm>
#include <chrono>

namespace Platform::Random {

namespace {

struct State {
    std::uint32_t x, y, z, w;
};

State Seeded(std::uint32_t seed) {
    // The usual initialisation of xorshift128 from one 32-bit seed.
    State s{seed, 0, 0, 0};
    s.y = 1812433253u * s.x + 1u;
    s.z = 1812433253u * s.y + 1u;
    s.w = 1812433253u * s.z + 1u;
    return s;
}

State& Shared() {
    static State state =
        Seeded(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

std::uint32_t Next() {
    State& s = Shared();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

} // namespace

float Value() {
    // Keeps 23 bits, so the draw and the divisor are both exact floats, and the largest draw,
    // 8388607, gives exactly 1.
    constexpr std::uint32_t mask = 0x7FFFFFu;
    return static_cast<float>(Next() & mask) / static_cast<float>(mask);
}

float Range(float min, float max) {
    float value = min + (max - min) * Value();
    // Rounding may step just past an end.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

void InitState(std::int32_t seed) { Shared() = Seeded(static_cast<std::uint32_t>(seed)); }

} // namespace Platform::Random
