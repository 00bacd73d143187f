#include "platform/image.h"

#include "platform/device_scale.h"

#include <QPainter>

#include <cmath>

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

void TImage::SetPicture(TBitmap picture) {
    Picture = std::move(picture);
    Prepare();
}

void TImage::SetStretch(bool stretch) {
    Stretch = stretch;
    Prepare();
}

// A change of picture or setting only marks the painted form stale; it is made again at the
// next paint, once, however many settings the layout applies.
void TImage::Prepare() {
    Shown = QImage();
    Changed();
}

QImage TImage::Prepared(qreal ratio) const {
    const QSize size =
        Stretch ? QSize(Width(), Height()) : QSize(Picture.Width(), Picture.Height());
    return Picture.Rendered(size, ratio);
}

void TImage::Paint(QPainter& painter, const QRect& dirty) {
    // Painted again only for a screen of another ratio, not on every move.
    const qreal ratio = PaintedRatio(painter);
    if (Shown.isNull() || Shown.devicePixelRatio() != ratio) {
        Shown = Prepared(ratio);
    }
    const QRect bounds = BoundsRect();
    const QRect part = dirty & bounds;
    const QRectF source = QRectF(part.translated(-bounds.topLeft()));
    painter.drawImage(QRectF(part), Shown, QRectF(source.topLeft() * ratio, source.size() * ratio));
}
