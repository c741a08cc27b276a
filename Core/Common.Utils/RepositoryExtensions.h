#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "Core/Common.Utils/IReadOnlyRepository.h"
#include "Core/Common.Utils/RandomGenerator.h"

namespace Common::Utils {

// A random item of a repository, drawn from a generator of its own, default-seeded on first use;
// SetSeed replaces it (tests).
class RepositoryExtensions final {
public:
    // Draws an index below Count() and returns the item at it in GetAll order; an empty
    // repository throws std::out_of_range ("Sequence contains no elements") without drawing.
    template <RepositoryItem T>
    static std::shared_ptr<T> Random(const IReadOnlyRepository<T>& repository);

    static void SetSeed(std::int32_t seed);
    static RandomGenerator& SharedRandom();
};

template <RepositoryItem T>
std::shared_ptr<T> RepositoryExtensions::Random(const IReadOnlyRepository<T>& repository) {
    std::int32_t count = repository.Count();
    if (count <= 0) {
        throw std::out_of_range("Sequence contains no elements");
    }
    auto index = SharedRandom().NextBelow(static_cast<std::uint64_t>(count));
    RepositoryView<T> items = repository.GetAll();
    auto it = items.begin();
    for (; index > 0; --index) {
        ++it;
    }
    return *it;
}

} // namespace Common::Utils
