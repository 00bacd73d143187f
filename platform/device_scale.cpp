#include "platform/device_scale.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

void ScaleToDevicePixels(QPainter& painter) {
    // The engine's device is where the pixels go, also when a widget paints into a grab.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QTransform applied = painter.deviceTransform();
    const qreal scale = applied.m11();
    if (scale == ratio || scale <= 0) {
        return;
    }
    // Qt's origin is the widget's place in its window, itself to be scaled.
    const qreal missing = ratio / scale;
    painter.setWorldTransform(QTransform(missing, 0, 0, missing,
                                         applied.dx() * (missing - 1) / scale,
                                         applied.dy() * (missing - 1) / scale));
}
