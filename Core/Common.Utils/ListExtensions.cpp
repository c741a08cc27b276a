/*
 * Owns the single random executor, created on first use unless SetSeed has already installed one.
 */
#include "Core/Common.Utils/ListExtensions.h"

#include <memory>

namespace Common::Utils {

namespace {
std::unique_ptr<RandomExecutor>& Shared() {
    static std::unique_ptr<RandomExecutor> shared;
    return shared;
}
} // namespace

RandomExecutor& ListExtensions::SharedRandom() {
    std::unique_ptr<RandomExecutor>& shared = Shared();
    if (!shared) {
        shared = std::make_unique<RandomExecutor>();
    }
    return *shared;
}

void ListExtensions::SetSeed(std::int32_t seed) {
    // Destroys the previous executor, so references obtained earlier from SharedRandom must not be
    // used afterwards.
    Shared() = std::make_unique<RandomExecutor>(seed);
}

} // namespace Common::Utils
