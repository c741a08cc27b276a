#pragma once

#include <cstdint>
#include <functional>

namespace Common::Utils {

// The game's clock. Moments are signed 64-bit counts of 100-nanosecond ticks since
// 0001-01-01 00:00:00 UTC; configured durations are seconds.
class TimeService final {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // Reads the system's UTC clock.
    TimeService();
    // Reads the given clock instead (tests, scripted runs).
    explicit TimeService(Clock clock);

    std::int64_t GetCurrentTime() const;
    // seconds * 10,000,000 in single precision, truncated toward zero: 3600 -> 35,999,997,952.
    // A product beyond the 64-bit range saturates; NaN gives 0.
    static std::int64_t ConvertSeconds(float seconds);
    std::int64_t GetTimeInFuture(float seconds) const { return GetCurrentTime() + ConvertSeconds(seconds); }

    static std::int64_t SystemTicks();

private:
    Clock _clock;
};

} // namespace Common::Utils
