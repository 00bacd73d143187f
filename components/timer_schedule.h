// When a repeating timer's ticks are due: whole multiples of the period from the start, so that
// rounding each wait to the toolkit's milliseconds does not add up into drift.
#pragma once

#include <algorithm>
#include <chrono>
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

// A repeating timer's schedule on the steady clock, from its start.
class TickSchedule {
public:
    // The first tick is due a period from now.
    void Start(int intervalMs) {
        Period = PeriodNs(intervalMs);
        Started = std::chrono::steady_clock::now();
        NextDue = Period;
    }
    // The tick due fired now.
    void Fired() { NextDue = NextDueNs(NextDue, NowNs(), Period); }
    // The wait until the next tick is due.
    int NextWaitMs() const { return WaitMs(NextDue, NowNs()); }

private:
    std::int64_t NowNs() const {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now() - Started)
            .count();
    }

    std::int64_t Period = ResolutionNs;
    std::int64_t NextDue = ResolutionNs;
    std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
};

} // namespace timer_schedule
