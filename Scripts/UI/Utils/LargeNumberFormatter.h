#pragma once

#include <string>

namespace UI::Utils {

// Short form of the game's amounts: below 1000 the whole-number part; from 1000 on a mantissa with
// two decimals and one letter per power of 1000 ("1.23K", "45.60M", ... up to "D" for 10^39).
class LargeNumberFormatter final {
public:
    LargeNumberFormatter() = delete;

    // Negative amounts never get a suffix and show their whole-number part in full. Amounts of
    // 10^42 and more keep the "D" suffix with a mantissa of 1000 or more; infinities show as "∞"
    // and "-∞", a NaN as "0".
    static std::string FormatNumber(double num);
};

} // namespace UI::Utils
