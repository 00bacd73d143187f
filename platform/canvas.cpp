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
    if (size == Backing.size()) {
        return;
    }
    // Only what stays in view is kept: an area the window grows into shows the background.
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(ToQColor(Background));
    QPainter(&resized).drawImage(0, 0, Backing);
    Backing = std::move(resized);
}
