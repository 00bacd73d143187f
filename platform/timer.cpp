#include "platform/timer.h"

#include "platform/timer_schedule.h"

TTimer::TTimer(QObject* owner) : QObject(owner) {
    Trigger.setSingleShot(true);
    Trigger.setTimerType(Qt::PreciseTimer);
    connect(&Trigger, &QTimer::timeout, this, [this] { Fire(); });
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled != IsEnabled) {
        IsEnabled = enabled;
        Restart();
    }
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds != IntervalMs) {
        IntervalMs = milliseconds;
        Restart();
    }
}

void TTimer::Restart() {
    Trigger.stop();
    if (!IsEnabled || IntervalMs <= 0) {
        return;
    }
    PeriodNs = timer_schedule::PeriodNs(IntervalMs);
    Clock.start();
    NextTickNs = PeriodNs;
    ArmForNextTick();
}

void TTimer::ArmForNextTick() {
    Trigger.start(timer_schedule::WaitMs(NextTickNs, Clock.nsecsElapsed()));
}

void TTimer::Fire() {
    NextTickNs = timer_schedule::NextDueNs(NextTickNs, Clock.nsecsElapsed(), PeriodNs);
    if (OnTimer) {
        OnTimer();
    }
    if (IsEnabled && !Trigger.isActive()) {
        ArmForNextTick();
    }
}
