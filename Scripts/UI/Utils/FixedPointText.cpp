#include "Scripts/UI/Utils/FixedPointText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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
    const double magnitude = std::fabs(value);
    if (magnitude < 0x1p53) {
        // The value is a whole M below 2^53 times 2^-shift, so a thousand times it is M * 1000
        // (below 2^63) shifted right: its whole part, the first three decimals, is exact.
        int exponent = 0;
        const double fraction = std::frexp(magnitude, &exponent);
        const auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        const int shift = 53 - exponent;
        const std::uint64_t thousandths = shift >= 64 ? 0 : (whole * 1000) >> shift;
        const std::uint64_t hundredths = thousandths / 10 + (thousandths % 10 >= 5 ? 1 : 0);
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, hundredths / 100);
        std::string text;
        text.reserve(static_cast<std::size_t>(written.ptr - digits) + 4);
        if (negative && hundredths != 0) {
            text.push_back('-');
        }
        text.append(digits, written.ptr);
        text.push_back('.');
        text.push_back(static_cast<char>('0' + hundredths % 100 / 10));
        text.push_back(static_cast<char>('0' + hundredths % 10));
        return text;
    }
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
