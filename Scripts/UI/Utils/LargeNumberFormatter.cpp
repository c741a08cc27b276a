#include "Scripts/UI/Utils/LargeNumberFormatter.h"

#include <charconv>
#include <cmath>
#include <map>

#include "Scripts/UI/Utils/FixedPointText.h"

namespace UI::Utils {
namespace {

const std::map<int, std::string>& AbbreviatedNotationsOfDegrees() {
    static const std::map<int, std::string> abbreviatedNotationsOfDegrees = {
        {3, "K"},  {6, "M"},  {9, "B"},  {12, "T"}, {15, "q"}, {18, "Q"}, {21, "s"},
        {24, "S"}, {27, "O"}, {30, "N"}, {33, "d"}, {36, "U"}, {39, "D"},
    };
    return abbreviatedNotationsOfDegrees;
}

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
    return FormatF2(mantissa) + AbbreviatedNotationsOfDegrees().at(g);
}

} // namespace UI::Utils
