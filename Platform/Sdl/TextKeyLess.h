#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace Platform::Sdl {

// Orders keys that are tuples beginning with a text, the text compared as a string_view, so that a
// map keyed by an owning tuple (std::string first) can be searched with a non-owning one
// (std::string_view first) without copying the text.
struct TextKeyLess {
    using is_transparent = void;

    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return Viewed(a) < Viewed(b);
    }

private:
    template <typename... T>
    static auto Viewed(const std::tuple<T...>& key) {
        return std::apply(
            [](const auto& text, const auto&... rest) {
                return std::tuple<std::string_view, std::decay_t<decltype(rest)>...>(text, rest...);
            },
            key);
    }
};

} // namespace Platform::Sdl
