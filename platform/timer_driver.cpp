#include "platform/timer_driver.h"

#include "components/timer.h"
#include "components/timer_schedule.h"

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
    if (!IsEnabled || IntervalMs <= 0) {
        return;
    }
    PeriodNs = timer_schedule::PeriodNs(IntervalMs);
    Clock.start();
    NextTickNs = PeriodNs;
    ArmForNextTick();
}

void TTimerDriver::ArmForNextTick() {
    Trigger.start(timer_schedule::WaitMs(NextTickNs, Clock.nsecsElapsed()));
}

void TTimerDriver::Fire() {
    NextTickNs = timer_schedule::NextDueNs(NextTickNs, Clock.nsecsElapsed(), PeriodNs);
    if (Timer.OnTimer) {
        Timer.OnTimer();
    }
    if (IsEnabled && !Trigger.isActive()) {
        ArmForNextTick();
    }
}
