#include "platform/image.h"

#include <QPainter>

#include <algorithm>

void TImage::SetPicture(TBitmap picture) {
    Picture = std::move(picture);
    Prepare();
}

void TImage::SetStretch(bool stretch) {
    Stretch = stretch;
    Prepare();
}

void TImage::SetTransparent(bool transparent) {
    Transparent = transparent;
    Prepare();
}

// A change of picture or setting only marks the painted form stale; it is made again at the
// next paint, once, however many settings the layout applies.
void TImage::Prepare() {
    Shown = QImage();
    Changed();
}

QImage TImage::Prepared() const {
    const QImage& source = Picture.Image();
    if (source.isNull()) {
        return source;
    }
    const QSize size(Width(), Height());
    QImage prepared = Stretch && source.size() != size
                          ? source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          : source;
    prepared = prepared.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Transparent) {
        const QRgb clear = source.pixel(0, source.height() - 1);
        for (int y = 0; y < prepared.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(prepared.scanLine(y));
            std::replace(line, line + prepared.width(), clear, QRgb{0});
        }
    }
    return prepared;
}

void TImage::Paint(QPainter& painter, const QRect& dirty) {
    if (Shown.isNull()) {
        Shown = Prepared();
    }
    const QRect bounds = BoundsRect();
    const QRect part = dirty & bounds;
    painter.drawImage(part, Shown, part.translated(-bounds.topLeft()));
}
