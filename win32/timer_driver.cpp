/*
 * Drives the timer component with one-shot waits. A changed setting goes through Restart, which
 * begins the schedule again; after that each tick arms the next, with the wait the schedule gives.
 * Setting the value already in force changes nothing, so the rhythm is kept.
 */
#include "win32/timer_driver.h"

#include "components/timer.h"

TTimer::TTimer(TForm&) : Self(std::make_unique<TTimerDriver>(*this)) {}
TTimer::~TTimer() = default;
bool TTimer::Enabled() const {
    return Self->Enabled;
}
void TTimer::SetEnabled(bool enabled) {
    if (enabled != Self->Enabled) {
        Self->Enabled = enabled;
        Self->Restart();
    }
}
int TTimer::Interval() const {
    return Self->IntervalMs;
}
void TTimer::SetInterval(int milliseconds) {
    if (milliseconds != Self->IntervalMs) {
        Self->IntervalMs = milliseconds;
        Self->Restart();
    }
}

TTimerDriver::TTimerDriver(TTimer& timer) : Timer(timer) {
    CreateNative(L"graphpen.Timer", 0, HWND_MESSAGE, nullptr);
    Restart();
}

void TTimerDriver::Restart() {
    KillTimer(Handle(), Id);
    if (Enabled && IntervalMs > 0) {
        Schedule.Start(IntervalMs);
        Arm();
    }
}

// SetTimer on the same id replaces the wait; one of none would be raised to the system's least.
void TTimerDriver::Arm() {
    const int wait = Schedule.NextWaitMs();
    // A negative wait cast to UINT would become a huge one: -1 would give 4294967295 ms.
    SetTimer(Handle(), Id, static_cast<UINT>(wait > 0 ? wait : USER_TIMER_MINIMUM), nullptr);
}

LRESULT TTimerDriver::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // KillTimer leaves a WM_TIMER already queued, so a tick can still arrive after the timer is
    // disabled; it is not passed on.
    if (message != WM_TIMER || !Enabled) {
        return TNativeWindow::HandleMessage(message, wParam, lParam);
    }
    Schedule.Fired();
    if (Timer.OnTimer) {
        Timer.OnTimer();
    }
    // Asked again, for OnTimer may have switched the timer off.
    if (Enabled) {
        Arm();
    }
    return 0;
}
