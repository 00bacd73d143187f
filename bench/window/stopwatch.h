// Wall-clock time and the calling thread's CPU time from a start: a span that takes more wall
// time than CPU time waited, for the X server for instance.
#pragma once

#include "bench/window/samples.h"

#include <time.h>

struct Span {
    double WallUs = 0.0;
    double CpuUs = 0.0;
};

struct Timing {
    Samples WallUs;
    Samples CpuUs;

    void Add(Span span) {
        WallUs.Add(span.WallUs);
        CpuUs.Add(span.CpuUs);
    }
};

inline double NowUs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

class Stopwatch {
public:
    Stopwatch() : WallStart(NowUs(CLOCK_MONOTONIC)), CpuStart(NowUs(CLOCK_THREAD_CPUTIME_ID)) {}

    double StartUs() const { return WallStart; }
    Span Elapsed() const {
        const double cpuUs = NowUs(CLOCK_THREAD_CPUTIME_ID) - CpuStart;
        return {NowUs(CLOCK_MONOTONIC) - WallStart, cpuUs};
    }

private:
    double WallStart;
    double CpuStart;
};
