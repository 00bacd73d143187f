#include "platform/image.h"

#include "platform/device_scale.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Keeps a rectangle's far edge within int for Qt, whatever the assigned position.
constexpr int PlacementLimit = 1 << 24;

int Placeable(int edge) {
    return std::clamp(edge, -PlacementLimit, PlacementLimit);
}

int SaturatedSum(int edge, int delta) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(edge) + delta, Limits::min(), Limits::max()));
}

} // namespace

QImage TBitmap::Rendered(QSize shown, qreal ratio) const {
    if (Size.isEmpty() || shown.isEmpty()) {
        return {};
    }
    const QSize device(static_cast<int>(std::ceil(shown.width() * ratio)),
                       static_cast<int>(std::ceil(shown.height() * ratio)));
    QImage rendered(device, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    {
        QPainter painter(&rendered);
        painter.scale(qreal(device.width()) / Size.width(), qreal(device.height()) / Size.height());
        Draw(painter);
    }
    rendered.setDevicePixelRatio(ratio);
    return rendered;
}

QRect TImage::BoundsRect() const {
    return {QPoint(Placeable(LeftEdge), Placeable(TopEdge)), Size};
}

void TImage::SetBounds(int left, int top, int width, int height) {
    const QRect before = BoundsRect();
    LeftEdge = left;
    TopEdge = top;
    Size = QSize(std::max(0, width), std::max(0, height));
    Shown = QImage();
    Moved(before, BoundsRect());
}

void TImage::ShiftBy(int dx, int dy) {
    MoveTo(SaturatedSum(LeftEdge, dx), SaturatedSum(TopEdge, dy));
}

void TImage::MoveTo(int left, int top) {
    if (left == LeftEdge && top == TopEdge) {
        return;
    }
    const QRect before = BoundsRect();
    LeftEdge = left;
    TopEdge = top;
    Moved(before, BoundsRect());
}

void TImage::SetPicture(TBitmap picture) {
    Picture = std::move(picture);
    Shown = QImage();
    Moved(BoundsRect(), BoundsRect());
}

void TImage::Paint(QPainter& painter, const QRect& dirty) {
    // Painted again only for a screen of another ratio, not on every move.
    const qreal ratio = PaintedRatio(painter);
    if (Shown.isNull() || Shown.devicePixelRatio() != ratio) {
        Shown = Picture.Rendered(Size, ratio);
    }
    const QRect bounds = BoundsRect();
    const QRect part = dirty & bounds;
    const QRectF source = QRectF(part.translated(-bounds.topLeft()));
    painter.drawImage(QRectF(part), Shown, QRectF(source.topLeft() * ratio, source.size() * ratio));
}
