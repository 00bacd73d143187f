// The timer's schedule as a pure function: ticks stay on the grid of whole periods from the
// start whatever the lateness of each wake-up, and after a stall the grid starts afresh, so the
// animation's pace neither drifts nor bursts.
#include "components/timer_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using timer_schedule::NextDueNs;
using timer_schedule::PeriodNs;

constexpr std::int64_t Ms = 1'000'000;
constexpr std::int64_t Period = 15'625'000; // 1/64 s

// The due time after each wake-up, the first tick being due one period after the start.
std::vector<std::int64_t> DueTimes(std::int64_t period, const std::vector<std::int64_t>& wakeups) {
    std::vector<std::int64_t> due;
    std::int64_t next = period;
    for (const std::int64_t now : wakeups) {
        next = NextDueNs(next, now, period);
        due.push_back(next);
    }
    return due;
}

struct ScheduleCase {
    std::string Name;
    std::vector<std::int64_t> Wakeups;
    std::vector<std::int64_t> Due;
};

TEST(TimerScheduleTest, DueTimesFollowTheGridAndRestartAfterAStall) {
    const std::vector<ScheduleCase> cases{
        {"on time", {Period, 2 * Period, 3 * Period}, {2 * Period, 3 * Period, 4 * Period}},
        // Millisecond rounding wakes the timer a little early or late: the grid holds.
        {"early and late",
         {Period - Ms / 2, 2 * Period + 3 * Ms, 3 * Period - Ms},
         {2 * Period, 3 * Period, 4 * Period}},
        // Late by exactly one period is still on the grid; the next tick catches up at once.
        {"one period late", {2 * Period, 2 * Period + Ms}, {2 * Period, 3 * Period}},
        // A stall longer than a period: the next tick is one period after the wake-up.
        {"stall",
         {Period, 10 * Period + 7 * Ms, 11 * Period + 7 * Ms},
         {2 * Period, 11 * Period + 7 * Ms, 12 * Period + 7 * Ms}},
    };
    for (const ScheduleCase& c : cases) {
        EXPECT_EQ(DueTimes(Period, c.Wakeups), c.Due) << c.Name;
    }
}

// Intervals are whole steps of 1/64 s: anything up to one step runs at 64 ticks a second.
TEST(TimerScheduleTest, PeriodIsTheIntervalRoundedUpToWholeSteps) {
    const std::vector<std::pair<int, std::int64_t>> cases{
        {0, Period}, {1, Period}, {15, Period}, {16, 2 * Period}, {1000, 64 * Period}};
    for (const auto& [interval, period] : cases) {
        EXPECT_EQ(PeriodNs(interval), period) << interval << " ms";
    }
}

TEST(TimerScheduleTest, WaitIsRoundedToTheNearestMillisecondAndNeverNegative) {
    EXPECT_EQ(timer_schedule::WaitMs(Period, 0), 16);
    EXPECT_EQ(timer_schedule::WaitMs(Period, Period - Ms / 2), 1);
    EXPECT_EQ(timer_schedule::WaitMs(Period, Period - Ms / 2 + 1), 0);
    EXPECT_EQ(timer_schedule::WaitMs(Period, 2 * Period), 0);
}

} // namespace
