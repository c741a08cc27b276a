#pragma once

#include <cstdint>
#include <random>

namespace Common::Utils {

// The seeded pseudo-random generator behind the game's draws. Every draw takes exactly one step
// of the underlying engine, so that a draw count replays a sequence. A given seed always gives
// the same sequence on every platform.
class RandomGenerator final {
public:
    // Seeded from the clock and the system's entropy source.
    RandomGenerator();
    explicit RandomGenerator(std::int32_t seed);

    // A uniform integer in [0, bound); 0 when the bound is 0 (the draw is still taken).
    std::uint64_t NextBelow(std::uint64_t bound);
    // A uniform integer in [0, max); max must not be negative (std::invalid_argument).
    std::int32_t Next(std::int32_t max);
    // A uniform double in [0, 1), on a grid of 2^-53.
    double NextDouble();
    // Takes one step and discards it.
    void Discard();

    static std::int32_t DefaultSeed();

private:
    std::mt19937_64 _engine;
};

} // namespace Common::Utils
