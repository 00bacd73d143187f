// A timer of the form's window, which WM_TIMER names by its id. After each tick it is re-armed
// with the wait to the next whole 1/64 s step: Windows rounds SetTimer's waits to its system
// tick, mostly 1/64 s, and Wine to the millisecond, and on both the ticks come steadily at 64 a
// second.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>

class TFormDriver;
class TTimer;

class TTimerDriver {
public:
    TTimerDriver(TTimer& timer, TFormDriver& form);
    ~TTimerDriver();
    TTimerDriver(const TTimerDriver&) = delete;
    TTimerDriver& operator=(const TTimerDriver&) = delete;

    // Starts the schedule afresh, or stops it.
    void Restart();
    void Fire();

    bool Enabled = true;
    int IntervalMs = 1000;

private:
    void Arm();
    std::int64_t NowNs() const;

    TTimer& Timer;
    TFormDriver& Form;
    UINT_PTR Id;
    std::int64_t PeriodNs = 0;
    std::int64_t NextTickNs = 0;
    std::chrono::steady_clock::time_point Started;
};
