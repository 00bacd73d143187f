// A repeating timer with a resolution of 1/64 s: an interval below it is served at 64 ticks a
// second, steadily, and longer ones are rounded up to a whole number of steps.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class TTimer : public QObject {
public:
    explicit TTimer(QObject* owner);

    bool Enabled() const { return IsEnabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return IntervalMs; }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

private:
    void Restart();
    void ArmForNextTick();
    void Fire();

    bool IsEnabled = true;
    int IntervalMs = 1000;
    qint64 PeriodNs = 0;
    qint64 NextTickNs = 0;
    QElapsedTimer Clock;
    QTimer Trigger;
};
