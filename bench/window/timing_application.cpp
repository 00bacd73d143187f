#include "bench/window/timing_application.h"

#include "measure/allocation_count.h"

#include <QWidget>

namespace {

bool IsRepaint(QEvent::Type type) {
    return type == QEvent::Paint || type == QEvent::UpdateRequest;
}

} // namespace

TimingApplication::TimingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TimingApplication::Watch(const QWidget* client, const QWidget* statusBar) {
    FormWidget = client;
    StatusBarWidget = statusBar;
}

bool TimingApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Paint && receiver == FormWidget) {
        ++AllClientPaints;
    }
    if (!Measuring) {
        return QApplication::notify(receiver, event);
    }
    ++Counts[event->type()];
    if (IsRepaint(event->type()) && receiver->isWidgetType()) {
        return InFrame ? DeliverNestedPaint(receiver, event) : DeliverFrame(receiver, event);
    }
    if (event->type() == QEvent::Timer) {
        return DeliverTimed(Recorded.TimerEvents, receiver, event);
    }
    return QApplication::notify(receiver, event);
}

// A repaint request, or a paint the window system asked for directly: the whole of one frame.
bool TimingApplication::DeliverFrame(QObject* receiver, QEvent* event) {
    InFrame = true;
    PaintsInFrame = {};
    const AllocationCount before = AllocationsSoFar();
    const Stopwatch watch;
    const bool handled = QApplication::notify(receiver, event);
    const Span frame = watch.Elapsed();
    Allocations += (AllocationsSoFar() - before).Blocks;
    InFrame = false;
    Recorded.Frames.Add(frame);
    Recorded.FrameRests.Add(
        {frame.WallUs - PaintsInFrame.WallUs, frame.CpuUs - PaintsInFrame.CpuUs});
    return handled;
}

bool TimingApplication::DeliverNestedPaint(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::Paint) {
        return QApplication::notify(receiver, event);
    }
    const Stopwatch watch;
    const bool handled = QApplication::notify(receiver, event);
    const Span paint = watch.Elapsed();
    PaintsOf(receiver).Add(paint);
    PaintsInFrame.WallUs += paint.WallUs;
    PaintsInFrame.CpuUs += paint.CpuUs;
    return handled;
}

bool TimingApplication::DeliverTimed(Timing& timing, QObject* receiver, QEvent* event) {
    const AllocationCount before = AllocationsSoFar();
    const Stopwatch watch;
    const bool handled = QApplication::notify(receiver, event);
    timing.Add(watch.Elapsed());
    Allocations += (AllocationsSoFar() - before).Blocks;
    return handled;
}

Timing& TimingApplication::PaintsOf(const QObject* receiver) {
    if (receiver == FormWidget) {
        return Recorded.Form;
    }
    if (receiver == StatusBarWidget) {
        return Recorded.StatusBar;
    }
    return Recorded.Other;
}
