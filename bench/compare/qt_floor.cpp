// The toolkit's floor: a bare Qt window that paints a line and a short text before its first
// paint, the least a Qt Widgets program does, and then, 64 times a second, the damage of
// graphpen's tick at speed 1 on the sine: one dot of 1 px and a 90 x 72 picture moved, each
// through update() of its rectangle. No status bar, no scroll area, no accessibility. On
// SIGUSR1 it prints the frames it has painted (bench/frame_report.h).
#include "animation/arithmetic.h"
#include "animation/baseline.h"
#include "animation/constants.h"
#include "animation/curve_catalogue.h"
#include "bench/frame_report.h"
#include "components/timer_schedule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace {

// The client area, and the outer size that graphpen's wrap and baseline are taken from.
constexpr int Width = 739;
constexpr int Height = 517;
constexpr int OuterWidth = 747;
constexpr int OuterHeight = 544;
constexpr auto StepX = static_cast<double>(animation::StepPerSpeed * animation::SlowestSpeed);
constexpr double BaseY = animation::BaselineFor(OuterHeight);

// A dark pen on the picture's diagonal on a transparent ground, as graphpen draws its picture.
QImage MakePen() {
    QImage pen(90, 72, QImage::Format_ARGB32_Premultiplied);
    pen.fill(Qt::transparent);
    QPainter painter(&pen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 60, 160), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(4, 4, 84, 66);
    return pen;
}

class FloorWindow : public QWidget {
public:
    FloorWindow() : Background(Width, Height, QImage::Format_RGB32), Pen(MakePen()) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        Background.fill(Qt::white);
        QPainter painter(&Background);
        painter.drawLine(0, Height / 2, Width, Height / 2);
        painter.drawText(10, Height - 10, "X=0");
        Ticks.setSingleShot(true);
        Ticks.setTimerType(Qt::PreciseTimer);
        connect(&Ticks, &QTimer::timeout, this, [this] { Tick(); });
        Clock.start();
        ScheduleNext();
    }

    std::uint64_t Frames() const { return Paints; }

protected:
    // One paint a frame: the window is the only widget.
    void paintEvent(QPaintEvent* event) override {
        ++Paints;
        QPainter painter(this);
        const QRect dirty = event->rect();
        painter.drawImage(dirty, Background, dirty);
        if (PenRect().intersects(dirty)) {
            painter.setClipRect(dirty);
            painter.drawImage(PenRect().topLeft(), Pen);
        }
    }

private:
    QRect PenRect() const { return {PenLeft, PenTop, Pen.width(), Pen.height()}; }

    // On graphpen's own schedule: whole multiples of 1/64 s from the start.
    void ScheduleNext() {
        DueNs =
            timer_schedule::NextDueNs(DueNs, Clock.nsecsElapsed(), timer_schedule::ResolutionNs);
        Ticks.start(timer_schedule::WaitMs(DueNs, Clock.nsecsElapsed()));
    }

    void Tick() {
        ScheduleNext();
        ArgX += StepX;
        if (animation::Round(ArgX * animation::CurveScale) + animation::WrapMargin > OuterWidth) {
            ArgX = animation::RestartArgX;
            Background.fill(Qt::white);
            update();
        }
        const QRect before = PenRect();
        PenLeft = animation::Round(ArgX * animation::CurveScale);
        PenTop = animation::Round(BaseY + animation::CurveSin(ArgX));
        const QPoint dot(PenLeft - animation::DotOffset, PenTop - animation::DotOffset);
        // The first dot lies left of the window; graphpen's canvas leaves out such dots, and so
        // does this, rather than have QImage warn about each.
        if (Background.rect().contains(dot)) {
            Background.setPixel(dot, qRgb(255, 0, 0));
            update(QRect(dot, QSize(1, 1)));
        }
        update(before.united(PenRect()));
    }

    QImage Background;
    QImage Pen;
    QTimer Ticks;
    QElapsedTimer Clock;
    qint64 DueNs = 0;
    std::uint64_t Paints = 0;
    double ArgX = 0.0;
    int PenLeft = 0;
    int PenTop = animation::Round(BaseY);
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FloorWindow window;
    const FrameReport report([&window] { return window.Frames(); });
    window.setWindowTitle("qt-floor");
    window.setGeometry(125, 103, Width, Height);
    window.show();
    return QApplication::exec();
}
