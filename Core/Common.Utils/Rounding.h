#pragma once

#include <cmath>

namespace Common::Utils {

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), whatever the floating-point environment's rounding mode.
inline double RoundHalfToEven(double value) {
    double rounded = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        rounded = 2.0 * std::round(value / 2.0);
    }
    return rounded;
}

} // namespace Common::Utils
