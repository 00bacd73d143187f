#include "platform/canvas.h"

#include <QPainter>
#include <QWidget>

TCanvas::Pixel& TCanvas::Pixel::operator=(TColor colour) {
    QImage& image = Canvas.Backing;
    if (image.rect().contains(X, Y)) {
        image.setPixel(X, Y, ToQColor(colour).rgb());
        Canvas.Surface.update(X, Y, 1, 1);
    }
    return *this;
}

TCanvas::TCanvas(QWidget& surface, TColor background) : Surface(surface), Background(background) {}

void TCanvas::FillRect(const QRect& rect) {
    const QRect inside = rect & Backing.rect();
    if (inside.isEmpty()) {
        return;
    }
    QPainter(&Backing).fillRect(inside, ToQColor(Brush.Color));
    Surface.update(inside);
}

void TCanvas::SetBackground(TColor background) {
    Background = background;
    Backing.fill(ToQColor(background));
    Surface.update();
}

void TCanvas::Resize(QSize size) {
    if (size != Backing.size()) {
        Rebuild(size, QPoint(0, 0));
    }
}

void TCanvas::Scroll(int dx, int dy) {
    Rebuild(Backing.size(), QPoint(dx, dy));
    Surface.update(Backing.rect());
}

// Only what stays in view is kept: an area the surface grows or scrolls into shows the
// background.
void TCanvas::Rebuild(QSize size, QPoint offset) {
    QImage rebuilt(size, QImage::Format_RGB32);
    // A window shrunk until the scroll bars take it all has no surface left to paint on.
    if (!rebuilt.isNull()) {
        rebuilt.fill(ToQColor(Background));
        if (!Backing.isNull()) {
            QPainter(&rebuilt).drawImage(offset, Backing);
        }
    }
    Backing = std::move(rebuilt);
}
