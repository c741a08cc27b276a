/*
 * Replaces numbered placeholders in a text with arguments in a single pass from left to right.
 */
#include "Platform/Localization/CompositeFormat.h"

#include <stdexcept>

namespace Platform::Localization {

std::string FormatComposite(std::string_view format, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A placeholder's own closing brace is consumed further down, so one met here must be the
        // first of a doubled pair.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result.push_back('}');
                ++i;
                continue;
            }
            throw std::invalid_argument("Input string was not in a correct format.");
        }
        if (c != '{') {
            result.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result.push_back('{');
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = 0;
        bool digits = false;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[j] - '0');
            digits = true;
            // Checked after each digit, so a long run of digits is rejected before the index can
            // overflow.
            if (index > 1000000) {
                throw std::invalid_argument("Input string was not in a correct format.");
            }
            ++j;
        }
        // Only digits may stand between the braces: "{}", "{0" and "{0:N2}" all throw, while
        // "{01}" is read as 1.
        if (!digits || j >= format.size() || format[j] != '}') {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
        if (index >= arguments.size()) {
            throw std::invalid_argument(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        }
        // The argument is appended as it is and not scanned again, so braces inside it are kept.
        result += arguments[index];
        // Continues from the closing brace: in "a{10}b" i goes from 1 to 4, and the loop's
        // increment then reaches the b.
        i = j;
    }
    return result;
}

} // namespace Platform::Localization
