/*
 * Keeps one process-wide generator in a function-local static, built on the first draw or put in
 * place earlier by SetSeed.
 */
#include "Core/Common.Utils/RepositoryExtensions.h"

namespace Common::Utils {

namespace {
std::unique_ptr<RandomGenerator>& Shared() {
    static std::unique_ptr<RandomGenerator> shared;
    return shared;
}
} // namespace

RandomGenerator& RepositoryExtensions::SharedRandom() {
    std::unique_ptr<RandomGenerator>& shared = Shared();
    if (!shared) {
        shared = std::make_unique<RandomGenerator>();
    }
    return *shared;
}

void RepositoryExtensions::SetSeed(std::int32_t seed) {
    // The previous generator is destroyed here, so a reference kept from SharedRandom dangles
    // after this call.
    Shared() = std::make_unique<RandomGenerator>(seed);
}

} // namespace Common::Utils
