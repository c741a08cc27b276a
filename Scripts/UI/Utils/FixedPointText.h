#pragma once

#include <string>

namespace UI::Utils {

// `value` with exactly two decimals ("F2"): rounded half away from zero on the exact binary value
// (1.125 gives "1.13", 1.005, just below its decimal text, gives "1.00"), '.' as the decimal
// separator, no group separators. Non-finite values give "NaN", "∞" and "-∞".
std::string FormatF2(double value);

} // namespace UI::Utils
