// A timer of a message-only window of its own, re-armed after each tick with the wait to the
// next whole 1/64 s step: Windows rounds SetTimer's waits to its system tick, mostly 1/64 s, and
// Wine to the millisecond, and on both the ticks come steadily at 64 a second.
#pragma once

#include "components/timer_schedule.h"
#include "win32/native_window.h"

#include <windows.h>

class TTimer;

class TTimerDriver : public TNativeWindow {
public:
    explicit TTimerDriver(TTimer& timer);

    // Starts the schedule afresh, or stops it.
    void Restart();

    bool Enabled = true;
    int IntervalMs = 1000;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Arm();

    static constexpr UINT_PTR Id = 1;
    TTimer& Timer;
    timer_schedule::TickSchedule Schedule;
};
