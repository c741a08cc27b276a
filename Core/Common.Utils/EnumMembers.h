#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Common::Utils {

// The declared members of an enumeration, in declaration order, which C++ cannot list by itself.
// An enumeration that is drawn at random (or listed) specialises this next to its declaration:
//
//     enum class BoostType { PowerUp, BoxFilling };
//     template <> struct Common::Utils::EnumMembers<BoostType> {
//         static constexpr std::array Values{BoostType::PowerUp, BoostType::BoxFilling};
//     };
template <typename T>
struct EnumMembers;

template <typename T>
concept ListedEnum = std::is_enum_v<T> && requires {
    { EnumMembers<T>::Values.size() } -> std::convertible_to<std::size_t>;
};

} // namespace Common::Utils
