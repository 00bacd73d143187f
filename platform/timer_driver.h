// A timer over Qt: a single-shot QTimer re-armed on the schedule of whole 1/64 s steps.
#pragma once

#include "components/timer_schedule.h"

#include <QObject>
#include <QTimer>

class TTimer;

class TTimerDriver : public QObject {
public:
    explicit TTimerDriver(TTimer& owner);

    bool Enabled() const { return IsEnabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return IntervalMs; }
    void SetInterval(int milliseconds);

private:
    void Restart();
    void ArmForNextTick();
    void Fire();

    TTimer& Timer;
    bool IsEnabled = true;
    int IntervalMs = 1000;
    timer_schedule::TickSchedule Schedule;
    QTimer Trigger;
};
