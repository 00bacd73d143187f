/*
 * Repeats a single-shot timer: each shot advances the schedule, runs the owner's OnTimer and arms
 * the next wait. Changing the interval or the enabled state starts over.
 */
#include "platform/timer_driver.h"

#include "components/timer.h"

TTimer::TTimer(TForm&) : Self(std::make_unique<TTimerDriver>(*this)) {}

TTimer::~TTimer() = default;

bool TTimer::Enabled() const {
    return Self->Enabled();
}

void TTimer::SetEnabled(bool enabled) {
    Self->SetEnabled(enabled);
}

int TTimer::Interval() const {
    return Self->Interval();
}

void TTimer::SetInterval(int milliseconds) {
    Self->SetInterval(milliseconds);
}

TTimerDriver::TTimerDriver(TTimer& owner) : Timer(owner) {
    Trigger.setSingleShot(true);
    Trigger.setTimerType(Qt::PreciseTimer);
    connect(&Trigger, &QTimer::timeout, this, [this] { Fire(); });
    Restart();
}

void TTimerDriver::SetEnabled(bool enabled) {
    if (enabled != IsEnabled) {
        IsEnabled = enabled;
        Restart();
    }
}

void TTimerDriver::SetInterval(int milliseconds) {
    if (milliseconds != IntervalMs) {
        IntervalMs = milliseconds;
        Restart();
    }
}

void TTimerDriver::Restart() {
    Trigger.stop();
    // An interval of zero or less stops the ticks while Enabled() may still return true.
    if (!IsEnabled || IntervalMs <= 0) {
        return;
    }
    Schedule.Start(IntervalMs);
    ArmForNextTick();
}

void TTimerDriver::ArmForNextTick() {
    Trigger.start(Schedule.NextWaitMs());
}

void TTimerDriver::Fire() {
    // Counted before the handler runs, since the handler may restart the schedule, and this tick
    // must not count towards the new one.
    Schedule.Fired();
    if (Timer.OnTimer) {
        Timer.OnTimer();
    }
    // A handler that changed the interval has already armed the trigger, and one that disabled the
    // timer must not see it armed again.
    if (IsEnabled && !Trigger.isActive()) {
        ArmForNextTick();
    }
}
