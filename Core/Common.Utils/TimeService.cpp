/*
 * Supplies the current time from an injected clock or the system's, and turns float seconds into
 * ticks that can be added to it.
 */
#include "Core/Common.Utils/TimeService.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace Common::Utils {

TimeService::TimeService() = default;

TimeService::TimeService(Clock clock) : _clock(std::move(clock)) {}

std::int64_t TimeService::SystemTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    auto sinceUnixEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // system_clock counts from 1970, so the offset moves the count to the year 1 origin.
    return sinceUnixEpoch.count() + UnixEpochTicks;
}

std::int64_t TimeService::GetCurrentTime() const {
    return _clock ? _clock() : SystemTicks();
}

std::int64_t TimeService::ConvertSeconds(float seconds) {
    float product = seconds * static_cast<float>(TicksPerSecond);
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(product)) {
        return 0;
    }
    constexpr float Limit = 9223372036854775808.0f; // 2^63
    if (product >= Limit) {
        return INT64_MAX;
    }
    // -2^63 itself fits in 64 bits, so this test is strict while the upper one includes 2^63.
    if (product < -Limit) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(product);
}

} // namespace Common::Utils
