#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/EnumMembers.h"
#include "Core/Common.Utils/RandomExtensions.h"
#include "Core/Common.Utils/RandomGenerator.h"
#include "Core/Common.Utils/Sequence.h"

namespace Common::Utils {

// The game's dice. Each counted draw adds one to Skip(), so that an executor made with the same
// seed replays a sequence after SetSkip(n). A draw is one step of the generator.
//
//   operation                       counted draws
//   RollChance, Roll, Roll(items)   1 (none for empty items)
//   GaussianRoll                    2 per attempt
//   Random<Enum>, RandomAlphanumeric  none (they still draw)
class RandomExecutor final {
public:
    RandomExecutor();
    explicit RandomExecutor(std::int32_t seed);

    std::int32_t Skip() const { return _skip; }
    // Draws and discards until the counter reaches `value`; nothing when it is already there.
    void SetSkip(std::int32_t value);

    // True when a uniform integer in 0..99 is below `chance` (a whole percentage).
    bool RollChance(std::int32_t chance);
    // Uniform in [0, max); 0 for a max of 0. A negative max throws std::invalid_argument after
    // counting the draw.
    std::int32_t Roll(std::int32_t max);
    // Uniform in [min, max); max below min throws std::invalid_argument after counting the draw.
    std::int32_t Roll(std::int32_t min, std::int32_t max);
    // A uniformly chosen element; the element type's default, and no draw, when empty.
    template <Sequence R>
    SequenceElement<R> Roll(const R& items);

    // Bell-shaped in [0, max), centred on half + mean * half; max must be at least 1
    // (std::invalid_argument otherwise, as is a mean or deviation that is not finite).
    std::int32_t GaussianRoll(std::int32_t max, float mean = 0.5f, float stdDev = 0.5f);
    std::int32_t GaussianRoll(std::int32_t min, std::int32_t max, float mean = 0.5f, float stdDev = 0.5f);
    // The element at GaussianRoll(count); the element type's default, and no draw, when empty.
    template <Sequence R>
    SequenceElement<R> GaussianRoll(const R& items, float mean = 0.5f, float stdDev = 0.5f);

    template <ListedEnum T>
    T Random() { return RandomExtensions::Random<T>(_random); }
    std::string RandomAlphanumeric(std::int32_t length) { return RandomExtensions::RandomAlphanumeric(_random, length); }

private:
    RandomGenerator _random;
    std::int32_t _skip = 0;
};

template <Sequence R>
SequenceElement<R> RandomExecutor::Roll(const R& items) {
    std::size_t count = CountOf(items);
    if (count == 0) {
        return SequenceElement<R>{};
    }
    ++_skip;
    return ElementAt(items, static_cast<std::size_t>(_random.NextBelow(count)));
}

template <Sequence R>
SequenceElement<R> RandomExecutor::GaussianRoll(const R& items, float mean, float stdDev) {
    std::size_t count = CountOf(items);
    if (count == 0) {
        return SequenceElement<R>{};
    }
    if (count > static_cast<std::size_t>(INT32_MAX)) {
        throw std::invalid_argument("sequence too long for a roll");
    }
    return ElementAt(items, static_cast<std::size_t>(GaussianRoll(static_cast<std::int32_t>(count), mean, stdDev)));
}

} // namespace Common::Utils
