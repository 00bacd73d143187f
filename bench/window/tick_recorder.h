// Takes the place of the form's timer handler: calls Timer1Timer() as before, and records when
// each tick came, how long it took and how many heap allocations it made.
#pragma once

#include "bench/window/samples.h"
#include "bench/window/stopwatch.h"

#include <cstdint>

class TForm1;

class TickRecorder {
public:
    explicit TickRecorder(TForm1& form);

    // Only ticks that start while measuring are recorded.
    void SetMeasuring(bool measuring);

    const Samples& IntervalsMs() const { return Intervals; }
    const Timing& Durations() const { return Spent; }
    std::uint64_t Ticks() const { return Spent.WallUs.Count(); }
    std::uint64_t Allocations() const { return Blocks; }
    std::uint64_t AllocationsByNew() const { return ByNew; }
    // From the start of measuring to its end: wall time, and the CPU time of the whole process.
    Span Measured() const { return MeasuredSpan; }

private:
    void Tick();

    TForm1& Form;
    bool Measuring = false;
    Span MeasureStart;
    Span MeasuredSpan;
    double PreviousTickUs = -1.0;
    Samples Intervals;
    Timing Spent;
    std::uint64_t Blocks = 0;
    std::uint64_t ByNew = 0;
};
