// A repeating timer with a resolution of 1/64 s: an interval below it is served at 64 ticks a
// second, steadily, and longer ones are rounded up to a whole number of steps.
#pragma once

#include <functional>
#include <memory>

class TForm;
class TTimerDriver;

class TTimer {
public:
    // Owned by its form, and made through TForm::AddTimer.
    explicit TTimer(TForm& owner);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    int Interval() const;
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

    TTimerDriver& Driver() const { return *Self; }

private:
    std::unique_ptr<TTimerDriver> Self;
};
