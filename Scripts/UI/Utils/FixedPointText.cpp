#include "Scripts/UI/Utils/FixedPointText.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace UI::Utils {

std::string FormatF2(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    const bool negative = std::signbit(value);
    // Enough decimals to write every double of magnitude 2^-8 and up exactly; smaller ones round
    // to zero at two decimals anyway.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 60);
    if (written.ec != std::errc{}) {
        return "NaN";
    }
    // Read in place: the sixty decimals would not fit a short string, the two kept mostly do.
    const std::string_view digits(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const auto point = digits.find('.');
    const bool roundUp = digits[point + 3] >= '5';
    std::string text(digits.substr(0, point + 3));
    if (roundUp) {
        std::size_t at = text.size();
        while (at > 0) {
            --at;
            if (text[at] == '.') {
                continue;
            }
            if (text[at] != '9') {
                ++text[at];
                break;
            }
            text[at] = '0';
            if (at == 0) {
                text.insert(text.begin(), '1');
            }
        }
    }
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    return negative && !allZero ? "-" + text : text;
}

} // namespace UI::Utils
