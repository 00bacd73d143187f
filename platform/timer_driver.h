// A timer over Qt: a single-shot QTimer re-armed on the schedule of whole 1/64 s steps.
#pragma once

#include <QElapsedTimer>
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
    qint64 PeriodNs = 0;
    qint64 NextTickNs = 0;
    QElapsedTimer Clock;
    QTimer Trigger;
};
