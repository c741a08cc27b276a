#include "Core/Common.Utils/RandomGenerator.h"

#include <chrono>
#include <stdexcept>

namespace Common::Utils {

namespace {
__extension__ using Unsigned128 = unsigned __int128;
}

RandomGenerator::RandomGenerator() : RandomGenerator(DefaultSeed()) {}

RandomGenerator::RandomGenerator(std::int32_t seed) : _engine(static_cast<std::uint32_t>(seed)) {}

std::int32_t RandomGenerator::DefaultSeed() {
    std::random_device device;
    auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(device() ^ now ^ (now >> 32)));
}

std::uint64_t RandomGenerator::NextBelow(std::uint64_t bound) {
    // Multiply-shift on a 64-bit step: for bounds below 2^32 the bias is below 2^-32, and a draw
    // never needs a second step (as rejection sampling would), which keeps draw counts exact.
    Unsigned128 product = static_cast<Unsigned128>(_engine()) * bound;
    return static_cast<std::uint64_t>(product >> 64);
}

std::int32_t RandomGenerator::Next(std::int32_t max) {
    if (max < 0) {
        throw std::invalid_argument("'max' must not be negative");
    }
    return static_cast<std::int32_t>(NextBelow(static_cast<std::uint64_t>(max)));
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

void RandomGenerator::Discard() {
    _engine.discard(1);
}

} // namespace Common::Utils
