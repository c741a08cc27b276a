/*
 * Builds bell-shaped numbers and random text from plain generator draws; the caller's generator
 * advances by two steps for a number and by one per character.
 */
#include "Core/Common.Utils/RandomExtensions.h"

#include <cmath>
#include <string_view>

namespace Common::Utils::RandomExtensions {

double NextGaussian(RandomGenerator& random, float mean, float stdDev) {
    double u1 = random.NextDouble();
    double u2 = random.NextDouble();
    // NextDouble can return 0 but not 1, so 1.0 - u1 stays above 0 and the logarithm is finite.
    double r = std::sqrt(-2.0 * std::log(1.0 - u1));
    return r * std::sin((1.0 - u2) * 6.283185307179586) * stdDev + mean;
}

std::string RandomAlphanumeric(RandomGenerator& random, std::int32_t length) {
    static constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    if (length <= 0) {
        return text;
    }
    text.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
        text.push_back(Characters[static_cast<std::size_t>(random.NextBelow(Characters.size()))]);
    }
    return text;
}

} // namespace Common::Utils::RandomExtensions
