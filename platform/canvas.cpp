#include "platform/canvas.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The whole pixels that `rect`, scaled by `scale`, touches.
QRect OutwardRect(const QRect& rect, qreal scale) {
    return {QPoint(static_cast<int>(std::floor(rect.left() * scale)),
                   static_cast<int>(std::floor(rect.top() * scale))),
            QPoint(static_cast<int>(std::ceil((rect.right() + 1) * scale)) - 1,
                   static_cast<int>(std::ceil((rect.bottom() + 1) * scale)) - 1)};
}

} // namespace

TCanvas::TCanvas(QWidget& surface, TColor background) : Surface(surface), Background(background) {}

void TCanvas::SetPixel(int x, int y, TColor colour) {
    const QRect block = DotRect(x, y) & Backing.rect();
    if (block.isEmpty()) {
        return;
    }
    const QRgb rgb = ToQColor(colour).rgb();
    for (int row = block.top(); row <= block.bottom(); ++row) {
        for (int column = block.left(); column <= block.right(); ++column) {
            Backing.setPixel(column, row, rgb);
        }
    }
    Surface.update(LogicalRect(block));
}

QRect TCanvas::DeviceRect(const QRect& rect) const {
    return {qRound(rect.x() * Ratio), qRound(rect.y() * Ratio), qRound(rect.width() * Ratio),
            qRound(rect.height() * Ratio)};
}

// Centred on the pixel's centre, so that the block stays within the device pixels the pixel
// covers as far as it can: placed at the pixel's rounded corner, a dot in the last column at 0.5
// fell outside the surface, and one in the last row at 1.75 half under the status bar.
QRect TCanvas::DotRect(int x, int y) const {
    const int side = std::max(1, qRound(Ratio));
    const auto start = [this, side](int at) { return qRound((at + 0.5) * Ratio - side / 2.0); };
    return {start(x), start(y), side, side};
}

// The toolkit rounds a repainted rectangle to device pixels in its own way, which need not be
// the block's: a dot repainted as one logical pixel showed as a sliver of its block at 1.5.
QRect TCanvas::LogicalRect(const QRect& device) const {
    return OutwardRect(device, 1 / Ratio);
}

void TCanvas::FillRect(const QRect& rect) {
    const QRect inside = DeviceRect(rect) & Backing.rect();
    if (inside.isEmpty()) {
        return;
    }
    QPainter(&Backing).fillRect(inside, ToQColor(Background));
    Surface.update(rect & QRect(QPoint(0, 0), LogicalSize));
}

void TCanvas::SetBackground(TColor background) {
    Background = background;
    Backing.fill(ToQColor(background));
    Surface.update();
}

void TCanvas::Paint(QPainter& painter, const QRect& dirty) const {
    if (Ratio == 1) {
        painter.drawImage(dirty, Backing, dirty);
        return;
    }
    // Whole device pixels from the image to the same device pixels on the screen.
    const QRect device = OutwardRect(dirty, Ratio) & Backing.rect();
    const QRectF target(device.x() / Ratio, device.y() / Ratio, device.width() / Ratio,
                        device.height() / Ratio);
    painter.drawImage(target, Backing, device);
}

void TCanvas::Resize(QSize size) {
    if (size != LogicalSize) {
        Rebuild(size, Ratio, QPoint(0, 0));
    }
}

void TCanvas::FollowRatio(qreal ratio) {
    if (ratio != Ratio) {
        Rebuild(LogicalSize, ratio, QPoint(0, 0));
    }
}

void TCanvas::Scroll(int dx, int dy) {
    Rebuild(LogicalSize, Ratio, QPoint(dx, dy));
    Surface.update(QRect(QPoint(0, 0), LogicalSize));
}

// Only what stays in view is kept: an area the surface grows or scrolls into shows the
// background.
void TCanvas::Rebuild(QSize size, qreal ratio, QPoint offset) {
    QImage rebuilt(static_cast<int>(std::ceil(size.width() * ratio)),
                   static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
    // A window shrunk until the scroll bars take it all has no surface left to paint on.
    if (!rebuilt.isNull()) {
        rebuilt.fill(ToQColor(Background));
        if (!Backing.isNull()) {
            QPainter painter(&rebuilt);
            const QPoint shift(qRound(offset.x() * ratio), qRound(offset.y() * ratio));
            if (ratio == Ratio) {
                painter.drawImage(shift, Backing);
            } else {
                // To a screen of another ratio the dots drawn so far are scaled; new ones come
                // in the new screen's blocks.
                const qreal scale = ratio / Ratio;
                painter.drawImage(QRectF(shift, QSizeF(Backing.size()) * scale), Backing);
            }
        }
    }
    LogicalSize = size;
    Ratio = ratio;
    Backing = std::move(rebuilt);
}
