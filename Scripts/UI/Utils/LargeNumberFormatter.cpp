#include "Scripts/UI/Utils/LargeNumberFormatter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "Scripts/UI/Utils/FixedPointText.h"

namespace UI::Utils {
namespace {

// The suffix of each power of a thousand, 10^3 to 10^39, by its degree over three.
constexpr std::array<std::string_view, 14> AbbreviatedNotationsOfDegrees = {
    "", "K", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "d", "U", "D",
};

constexpr int HighestDegree = 39;

// The whole-number part, written in full (no 32-bit limit, so a large negative amount keeps its
// digits); -0.5 gives "0".
std::string WholeNumberText(double num) {
    const double whole = std::trunc(num) + 0.0;
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return written.ec == std::errc{} ? std::string(buffer, written.ptr) : std::string("0");
}

} // namespace

std::string LargeNumberFormatter::FormatNumber(double num) {
    if (std::isnan(num)) {
        return "0";
    }
    if (std::isinf(num)) {
        return num > 0 ? "∞" : "-∞";
    }
    // Zero (a logarithm of minus infinity) and negative amounts (no logarithm) count as below 1000.
    const double logarithm = num > 0 ? std::log10(num) : 0.0;
    const int d = static_cast<int>(std::trunc(logarithm));
    if (d <= 2) {
        return WholeNumberText(num);
    }
    int g = 3 * (d / 3);
    int r = d % 3;
    if (g > HighestDegree) {
        // No suffix beyond the table: the highest one with a mantissa of 1000 and more.
        g = HighestDegree;
        r = d - HighestDegree;
    }
    const double mantissa = num / std::pow(10.0, d) * std::pow(10.0, r);
    std::string text = FormatF2(mantissa);
    text.append(AbbreviatedNotationsOfDegrees.at(static_cast<std::size_t>(g / 3)));
    return text;
}

} // namespace UI::Utils
