#include "bench/window/tick_recorder.h"

#include "measure/allocation_count.h"
#include "window/form1.h"

namespace {

Span ProcessNow() {
    return {NowUs(CLOCK_MONOTONIC), NowUs(CLOCK_PROCESS_CPUTIME_ID)};
}

} // namespace

TickRecorder::TickRecorder(TForm1& form) : Form(form) {
    Form.Timer1->OnTimer = [this] { Tick(); };
}

void TickRecorder::SetMeasuring(bool measuring) {
    Measuring = measuring;
    const Span now = ProcessNow();
    if (measuring) {
        MeasureStart = now;
        PreviousTickUs = -1.0;
    } else {
        MeasuredSpan = {now.WallUs - MeasureStart.WallUs, now.CpuUs - MeasureStart.CpuUs};
    }
}

void TickRecorder::Tick() {
    if (!Measuring) {
        Form.Timer1Timer();
        return;
    }
    const Stopwatch watch;
    if (PreviousTickUs >= 0.0) {
        Intervals.Add((watch.StartUs() - PreviousTickUs) / 1e3);
    }
    PreviousTickUs = watch.StartUs();
    const AllocationCount before = AllocationsSoFar();
    Form.Timer1Timer();
    const AllocationCount counted = AllocationsSoFar() - before;
    Spent.Add(watch.Elapsed());
    Blocks += counted.Blocks;
    ByNew += counted.ByNew;
}
