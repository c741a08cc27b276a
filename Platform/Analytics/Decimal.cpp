#include "Platform/Analytics/Decimal.h"

#include <charconv>
#include <cmath>

namespace Platform::Analytics {

std::optional<Decimal> Decimal::FromDouble(double value) {
    constexpr double DecimalMax = 79228162514264337593543950335.0;
    if (!std::isfinite(value) || std::fabs(value) > DecimalMax) {
        return std::nullopt;
    }
    char digits[64];
    auto rounded = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    double roundedValue = 0.0;
    std::from_chars(digits, rounded.ptr, roundedValue);
    // A decimal keeps at most 28 places after the point: smaller magnitudes are zero (and there
    // is no negative zero).
    if (std::fabs(roundedValue) < 1e-28) {
        roundedValue = 0.0;
    }
    char text[64];
    auto shortest = std::to_chars(text, text + sizeof text, roundedValue, std::chars_format::fixed);
    return Decimal(roundedValue, std::string(text, shortest.ptr));
}

} // namespace Platform::Analytics
