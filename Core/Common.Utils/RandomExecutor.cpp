/*
 * Turns steps of one seeded generator into percentage checks, uniform rolls and bell-shaped rolls.
 * The rolls raise _skip as they step _random; the two must move together, or SetSkip on the same
 * seed would land at a different point. The overloads with a min draw an offset from zero and
 * shift it.
 */
#include "Core/Common.Utils/RandomExecutor.h"

#include <cmath>
#include <stdexcept>

#include "Core/Common.Utils/Rounding.h"

namespace Common::Utils {

RandomExecutor::RandomExecutor() = default;

RandomExecutor::RandomExecutor(std::int32_t seed) : _random(seed) {}

void RandomExecutor::SetSkip(std::int32_t value) {
    while (_skip < value) {
        _random.Discard();
        ++_skip;
    }
}

bool RandomExecutor::RollChance(std::int32_t chance) {
    ++_skip;
    return static_cast<std::int32_t>(_random.NextBelow(100)) < chance;
}

std::int32_t RandomExecutor::Roll(std::int32_t max) {
    ++_skip;
    return _random.Next(max);
}

std::int32_t RandomExecutor::Roll(std::int32_t min, std::int32_t max) {
    ++_skip;
    if (max < min) {
        throw std::invalid_argument("'min' must not be greater than 'max'");
    }
    // Widened first because max - min can reach 4294967295, which a signed 32-bit integer cannot
    // hold. Equal bounds give a range of 0 and so return min.
    auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(_random.NextBelow(range)));
}

std::int32_t RandomExecutor::GaussianRoll(std::int32_t max, float mean, float stdDev) {
    // Without these checks no draw is ever accepted and the roll would never end.
    if (max < 1) {
        throw std::invalid_argument("'max' must be at least 1");
    }
    if (!std::isfinite(mean) || !std::isfinite(stdDev)) {
        throw std::invalid_argument("'mean' and 'stdDev' must be finite");
    }
    float maxValue = static_cast<float>(max);
    while (true) {
        // Counted inside the loop because a rejected attempt has also stepped the generator twice.
        _skip += 2;
        float half = maxValue * 0.5f;
        double g = RandomExtensions::NextGaussian(_random, mean, stdDev);
        double c = g * static_cast<double>(half);
        double k = RoundHalfToEven(c);
        float v = half + static_cast<float>(k);
        // With max 10, half is 5: a g of 0.6 gives v = 8, while a g of 1.0 gives 10 and is drawn
        // again.
        if (v < 0.0f || !(v < maxValue)) {
            continue;
        }
        return static_cast<std::int32_t>(RoundHalfToEven(v));
    }
}

std::int32_t RandomExecutor::GaussianRoll(std::int32_t min, std::int32_t max, float mean, float stdDev) {
    std::int64_t range = static_cast<std::int64_t>(max) - min;
    if (range < 1 || range > INT32_MAX) {
        throw std::invalid_argument("'max' must be above 'min' by 1 to 2147483647");
    }
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(GaussianRoll(static_cast<std::int32_t>(range), mean, stdDev)));
}

} // namespace Common::Utils
