#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/EnumMembers.h"
#include "Core/Common.Utils/RandomGenerator.h"
#include "Core/Common.Utils/Sequence.h"

namespace Common::Utils::RandomExtensions {

// A normally distributed value (Box-Muller on two draws, u1 then u2, in double precision).
double NextGaussian(RandomGenerator& random, float mean = 0.0f, float stdDev = 0.5f);

// A uniformly chosen element: one draw of an index below the count. An empty sequence takes the
// draw and then throws std::out_of_range.
template <Sequence R>
SequenceElement<R> Random(RandomGenerator& random, const R& items);

// One of the enumeration's declared members, each equally likely (one draw).
template <ListedEnum T>
T Random(RandomGenerator& random);

// `length` characters drawn from "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", one draw each; empty
// for a length of 0 or less.
std::string RandomAlphanumeric(RandomGenerator& random, std::int32_t length);

// ---- implementation -------------------------------------------------------------------------

template <Sequence R>
SequenceElement<R> Random(RandomGenerator& random, const R& items) {
    std::size_t count = CountOf(items);
    return ElementAt(items, static_cast<std::size_t>(random.NextBelow(count)));
}

template <ListedEnum T>
T Random(RandomGenerator& random) {
    const auto& values = EnumMembers<T>::Values;
    return values[static_cast<std::size_t>(random.NextBelow(values.size()))];
}

} // namespace Common::Utils::RandomExtensions
