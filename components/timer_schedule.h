// When a repeating timer's ticks are due: whole multiples of the period from the start, so that
// rounding each wait to the toolkit's milliseconds does not add up into drift.
#pragma once

#include <algorithm>
#include <cstdint>

namespace timer_schedule {

// The resolution of the timer: 1/64 s.
inline constexpr std::int64_t ResolutionNs = 1'000'000'000 / 64;

// An interval, rounded up to a whole number of steps of the resolution, at least one.
constexpr std::int64_t PeriodNs(int intervalMs) {
    return std::max<std::int64_t>(1, (intervalMs * 1'000'000LL + ResolutionNs - 1) / ResolutionNs) *
           ResolutionNs;
}

// The tick due at `dueNs` fired at `nowNs`: when the next one is due. After a stall of more
// than a period (a suspended machine, a long drag) the schedule starts afresh from now instead
// of delivering the missed ticks in a burst.
constexpr std::int64_t NextDueNs(std::int64_t dueNs, std::int64_t nowNs, std::int64_t periodNs) {
    return nowNs - dueNs > periodNs ? nowNs + periodNs : dueNs + periodNs;
}

// The wait until `dueNs`, in whole milliseconds rounded to nearest; none when it is past.
constexpr int WaitMs(std::int64_t dueNs, std::int64_t nowNs) {
    return static_cast<int>((std::max<std::int64_t>(0, dueNs - nowNs) + 500'000) / 1'000'000);
}

} // namespace timer_schedule
