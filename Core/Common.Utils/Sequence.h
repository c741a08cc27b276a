#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>

namespace Common::Utils {

// Anything the game's random picks and list helpers take as "a sequence": a container or array
// that can be walked from begin to end.
template <typename R>
concept Sequence = requires(const R& r) {
    std::begin(r);
    std::end(r);
};

template <Sequence R>
using SequenceElement = std::remove_cvref_t<decltype(*std::begin(std::declval<const R&>()))>;

template <Sequence R>
std::size_t CountOf(const R& items) {
    return static_cast<std::size_t>(std::distance(std::begin(items), std::end(items)));
}

// A copy of the element at `index` in sequence order; an index outside the sequence is
// std::out_of_range. A copy, because views such as a repository's hand out their items by value.
template <Sequence R>
SequenceElement<R> ElementAt(const R& items, std::size_t index) {
    if (index >= CountOf(items)) {
        throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    auto it = std::begin(items);
    std::advance(it, static_cast<std::ptrdiff_t>(index));
    return *it;
}

} // namespace Common::Utils
