#include "platform/canvas_driver.h"

#include "components/dot_square.h"
#include "platform/qt_rect.h"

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

void TCanvas::SetPixel(int x, int y, TColor colour) {
    Self.SetPixel(x, y, colour);
}

void TCanvas::FillRect(const TRect& rect) {
    Self.FillRect(ToQRect(rect));
}

TCanvasDriver::TCanvasDriver(QWidget& surface, TColor background)
    : Surface(surface), Background(background) {}

void TCanvasDriver::SetPixel(int x, int y, TColor colour) {
    const TRect dot = DotSquare(x, y, Ratio);
    const QRect block = ToQRect(dot) & Backing.rect();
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

QRect TCanvasDriver::DeviceRect(const QRect& rect) const {
    return {qRound(rect.x() * Ratio), qRound(rect.y() * Ratio), qRound(rect.width() * Ratio),
            qRound(rect.height() * Ratio)};
}

// The toolkit rounds a repainted rectangle to device pixels in its own way, which need not be
// the block's: a dot repainted as one logical pixel showed as a sliver of its block at 1.5.
QRect TCanvasDriver::LogicalRect(const QRect& device) const {
    return OutwardRect(device, 1 / Ratio);
}

void TCanvasDriver::FillRect(const QRect& rect) {
    const QRect inside = DeviceRect(rect) & Backing.rect();
    if (inside.isEmpty()) {
        return;
    }
    QPainter(&Backing).fillRect(inside, ToQColor(Background));
    Surface.update(rect & QRect(QPoint(0, 0), LogicalSize));
}

void TCanvasDriver::SetBackground(TColor background) {
    Background = background;
    Backing.fill(ToQColor(background));
    Surface.update();
}

void TCanvasDriver::Paint(QPainter& painter, const QRect& dirty) const {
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

void TCanvasDriver::Resize(QSize size) {
    if (size != LogicalSize) {
        Rebuild(size, Ratio, QPoint(0, 0));
    }
}

void TCanvasDriver::FollowRatio(qreal ratio) {
    if (ratio != Ratio) {
        Rebuild(LogicalSize, ratio, QPoint(0, 0));
    }
}

void TCanvasDriver::Scroll(int dx, int dy) {
    Rebuild(LogicalSize, Ratio, QPoint(dx, dy));
    Surface.update(QRect(QPoint(0, 0), LogicalSize));
}

// Only what stays in view is kept: an area the surface grows or scrolls into shows the
// background.
void TCanvasDriver::Rebuild(QSize size, qreal ratio, QPoint offset) {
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
