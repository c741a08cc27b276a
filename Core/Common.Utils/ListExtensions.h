#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common.Utils/GameException.h"
#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/Sequence.h"

namespace Common::Utils {

// Random picks from sequences and moves within lists. The picks draw from one shared executor,
// default-seeded on first use and separate from the game's own; SetSeed replaces it (tests).
class ListExtensions final {
public:
    // A uniformly chosen element (one counted draw); "Enumerable is empty" for none.
    template <Sequence R>
    static SequenceElement<R> Random(const R& enumerable);
    // `count` picks without replacement, in the order picked (one counted draw each); fails with
    // "Can't select <count> random elements from enumerable with length=<n>" when n < count.
    template <Sequence R>
    static std::vector<SequenceElement<R>> Random(const R& enumerable, std::int32_t count);
    // The element at GaussianRoll(n, 0.75, 0.5): biased toward the end; "Enumerable is empty" for none.
    template <Sequence R>
    static SequenceElement<R> RandomGaussian(const R& enumerable);

    // Removes the first element equal to `item` (if any), then inserts `item` at `newIndex`, counted
    // after the removal. A `newIndex` outside [0, size after removal] throws std::out_of_range and
    // leaves the list unchanged. For lists of int32_t the index form below is the one called.
    template <typename T>
        requires(!std::same_as<T, std::int32_t>)
    static void Move(std::vector<T>& list, const T& item, std::int32_t newIndex);
    // Move of list[oldIndex]; an `oldIndex` outside the list throws std::out_of_range.
    template <typename T>
    static void Move(std::vector<T>& list, std::int32_t oldIndex, std::int32_t newIndex);

    static void SetSeed(std::int32_t seed);
    static RandomExecutor& SharedRandom();
};

// ---- implementation -------------------------------------------------------------------------

template <Sequence R>
SequenceElement<R> ListExtensions::Random(const R& enumerable) {
    std::size_t count = CountOf(enumerable);
    if (count == 0) {
        throw GameException("Enumerable is empty");
    }
    if (count > static_cast<std::size_t>(INT32_MAX)) {
        throw std::invalid_argument("sequence too long for a pick");
    }
    return ElementAt(enumerable, static_cast<std::size_t>(SharedRandom().Roll(static_cast<std::int32_t>(count))));
}

template <Sequence R>
std::vector<SequenceElement<R>> ListExtensions::Random(const R& enumerable, std::int32_t count) {
    std::size_t length = CountOf(enumerable);
    if (count > 0 && length < static_cast<std::size_t>(count)) {
        throw GameException("Can't select " + std::to_string(count) + " random elements from enumerable with length=" +
                            std::to_string(length));
    }
    std::vector<SequenceElement<R>> result;
    if (count <= 0) {
        return result;
    }
    std::vector<SequenceElement<R>> working(std::begin(enumerable), std::end(enumerable));
    result.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        auto index = static_cast<std::size_t>(SharedRandom().Roll(static_cast<std::int32_t>(working.size())));
        result.push_back(working[index]);
        if constexpr (std::equality_comparable<SequenceElement<R>>) {
            working.erase(std::find(working.begin(), working.end(), result.back()));
        } else {
            working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return result;
}

template <Sequence R>
SequenceElement<R> ListExtensions::RandomGaussian(const R& enumerable) {
    std::size_t count = CountOf(enumerable);
    if (count == 0) {
        throw GameException("Enumerable is empty");
    }
    if (count > static_cast<std::size_t>(INT32_MAX)) {
        throw std::invalid_argument("sequence too long for a pick");
    }
    auto index = SharedRandom().GaussianRoll(static_cast<std::int32_t>(count), 0.75f, 0.5f);
    return ElementAt(enumerable, static_cast<std::size_t>(index));
}

template <typename T>
    requires(!std::same_as<T, std::int32_t>)
void ListExtensions::Move(std::vector<T>& list, const T& item, std::int32_t newIndex) {
    T moved = item; // `item` may refer into the list
    auto found = std::find(list.begin(), list.end(), moved);
    std::size_t sizeAfterRemoval = list.size() - (found != list.end() ? 1 : 0);
    if (newIndex < 0 || static_cast<std::size_t>(newIndex) > sizeAfterRemoval) {
        throw std::out_of_range("Index must be within the bounds of the List.");
    }
    if (found != list.end()) {
        list.erase(found);
    }
    list.insert(list.begin() + newIndex, std::move(moved));
}

template <typename T>
void ListExtensions::Move(std::vector<T>& list, std::int32_t oldIndex, std::int32_t newIndex) {
    if (oldIndex < 0 || static_cast<std::size_t>(oldIndex) >= list.size()) {
        throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    T item = list[static_cast<std::size_t>(oldIndex)];
    auto found = list.begin() + oldIndex;
    if (newIndex < 0 || static_cast<std::size_t>(newIndex) >= list.size()) {
        throw std::out_of_range("Index must be within the bounds of the List.");
    }
    // The first element equal to the item, which need not be the one at oldIndex.
    if constexpr (std::equality_comparable<T>) {
        found = std::find(list.begin(), list.end(), item);
    }
    list.erase(found);
    list.insert(list.begin() + newIndex, std::move(item));
}

} // namespace Common::Utils
