#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "Core/Common.Utils/Sequence.h"

namespace Common::Utils {

// Maximum and sum of a value selected from each element, with a default for an empty sequence.
class LinqExtensions final {
public:
    // The largest selected value (NaN when any is NaN); `defaultValue` for no elements.
    template <Sequence R, typename Select>
        requires std::convertible_to<std::invoke_result_t<Select&, const SequenceElement<R>&>, double>
    static double MaxOrNull(const R& enumerable, Select sum, double defaultValue = 0);

    // The total in the selector's type: double, float (added up in double precision, as the
    // float sums of the game's platform do), int32_t or int64_t (which throw std::overflow_error
    // when the total leaves their range). `defaultValue` for no elements.
    template <Sequence R, typename Select,
              typename Number = std::remove_cvref_t<std::invoke_result_t<Select&, const SequenceElement<R>&>>>
        requires std::same_as<Number, double> || std::same_as<Number, float> ||
                 std::same_as<Number, std::int32_t> || std::same_as<Number, std::int64_t>
    static Number SumOrNull(const R& enumerable, Select sum, Number defaultValue = 0);
};

template <Sequence R, typename Select>
    requires std::convertible_to<std::invoke_result_t<Select&, const SequenceElement<R>&>, double>
double LinqExtensions::MaxOrNull(const R& enumerable, Select sum, double defaultValue) {
    auto it = std::begin(enumerable);
    auto end = std::end(enumerable);
    if (it == end) {
        return defaultValue;
    }
    double max = std::invoke(sum, *it);
    for (++it; it != end && !std::isnan(max); ++it) {
        double value = std::invoke(sum, *it);
        if (value > max || std::isnan(value)) {
            max = value;
        }
    }
    return max;
}

template <Sequence R, typename Select, typename Number>
    requires std::same_as<Number, double> || std::same_as<Number, float> ||
             std::same_as<Number, std::int32_t> || std::same_as<Number, std::int64_t>
Number LinqExtensions::SumOrNull(const R& enumerable, Select sum, Number defaultValue) {
    auto it = std::begin(enumerable);
    auto end = std::end(enumerable);
    if (it == end) {
        return defaultValue;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        double total = 0;
        for (; it != end; ++it) {
            total += static_cast<double>(std::invoke(sum, *it));
        }
        return static_cast<Number>(total);
    } else {
        Number total = 0;
        for (; it != end; ++it) {
            if (__builtin_add_overflow(total, static_cast<Number>(std::invoke(sum, *it)), &total)) {
                throw std::overflow_error("Arithmetic operation resulted in an overflow.");
            }
        }
        return total;
    }
}

} // namespace Common::Utils
