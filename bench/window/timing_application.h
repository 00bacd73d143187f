// The application object of the window benchmark: it times the delivery of every paint and
// repaint request and of every timer event, and counts the events of each type.
#pragma once

#include "bench/window/stopwatch.h"

#include <QApplication>
#include <QEvent>

#include <cstdint>
#include <map>

class QWidget;

struct PaintTimes {
    Timing Frames;      // one outermost repaint: the widgets' paints and the flush to the screen
    Timing Form;        // the form's paintEvent of its client area, pictures included
    Timing StatusBar;   // the status bar's
    Timing Other;       // any other widget's (the size grip)
    Timing FrameRests;  // a frame less the paints inside it: regions, backing store, flush
    Timing TimerEvents; // one timer event, the tick and the timer's re-arming included
};

class TimingApplication : public QApplication {
public:
    TimingApplication(int& argc, char** argv);

    // The widgets whose paints are told apart: the form's client area, with the pictures on it,
    // and the status bar.
    void Watch(const QWidget* client, const QWidget* statusBar);
    // Only what is delivered while measuring is recorded.
    void SetMeasuring(bool measuring) { Measuring = measuring; }

    const PaintTimes& Times() const { return Recorded; }
    const std::map<QEvent::Type, std::uint64_t>& EventCounts() const { return Counts; }
    // Heap allocations made in timer events and frames: a whole tick and what it causes.
    std::uint64_t WholeTickAllocations() const { return Allocations; }
    // The paints of the client area since the start, measured or not: one a frame.
    std::uint64_t ClientPaints() const { return AllClientPaints; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool DeliverFrame(QObject* receiver, QEvent* event);
    bool DeliverNestedPaint(QObject* receiver, QEvent* event);
    bool DeliverTimed(Timing& timing, QObject* receiver, QEvent* event);
    Timing& PaintsOf(const QObject* receiver);

    bool Measuring = false;
    bool InFrame = false;
    Span PaintsInFrame; // the paints of the current frame, added up
    const QWidget* FormWidget = nullptr;
    const QWidget* StatusBarWidget = nullptr;
    PaintTimes Recorded;
    std::map<QEvent::Type, std::uint64_t> Counts;
    std::uint64_t Allocations = 0;
    std::uint64_t AllClientPaints = 0;
};
