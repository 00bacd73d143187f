#include "platform/timer.h"

#include <algorithm>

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
    const qint64 steps =
        std::max<qint64>(1, (IntervalMs * 1'000'000LL + ResolutionNs - 1) / ResolutionNs);
    PeriodNs = steps * ResolutionNs;
    Clock.start();
    NextTickNs = PeriodNs;
    ArmForNextTick();
}

// Ticks are due at whole multiples of the period from the start, so millisecond rounding of
// each wait does not add up into drift.
void TTimer::ArmForNextTick() {
    const qint64 waitNs = std::max<qint64>(0, NextTickNs - Clock.nsecsElapsed());
    Trigger.start(static_cast<int>((waitNs + 500'000) / 1'000'000));
}

void TTimer::Fire() {
    // After a stall (a suspended machine, a long drag) the schedule starts afresh instead of
    // delivering the missed ticks in a burst.
    const qint64 now = Clock.nsecsElapsed();
    NextTickNs = now - NextTickNs > PeriodNs ? now + PeriodNs : NextTickNs + PeriodNs;
    if (OnTimer) {
        OnTimer();
    }
    if (IsEnabled && !Trigger.isActive()) {
        ArmForNextTick();
    }
}
