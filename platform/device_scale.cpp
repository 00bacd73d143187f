#include "platform/device_scale.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

qreal PaintedRatio(const QPainter& painter) {
    return painter.paintEngine()->paintDevice()->devicePixelRatioF();
}

qreal ScaleToDevicePixels(QPainter& painter) {
    const qreal ratio = PaintedRatio(painter);
    const QTransform applied = painter.deviceTransform();
    const qreal scale = applied.m11();
    if (scale == ratio || scale <= 0) {
        return ratio;
    }
    // Qt's origin is the widget's place in its window, itself to be scaled.
    const qreal missing = ratio / scale;
    painter.setWorldTransform(QTransform(missing, 0, 0, missing,
                                         applied.dx() * (missing - 1) / scale,
                                         applied.dy() * (missing - 1) / scale));
    return ratio;
}
