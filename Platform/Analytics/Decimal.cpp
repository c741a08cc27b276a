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
    if (roundedValue == 0.0) {
        roundedValue = 0.0; // no negative zero
    }
    char text[64];
    auto shortest = std::to_chars(text, text + sizeof text, roundedValue);
    return Decimal(roundedValue, std::string(text, shortest.ptr));
}

} // namespace Platform::Analytics
