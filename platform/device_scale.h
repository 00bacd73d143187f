// A painter scaled to its device's pixels below a pixel ratio of 1 too.
#pragma once

#include <QtGlobal>

class QPainter;

// The pixel ratio of the device the painter's pixels go to. The engine's device is where they
// go; the painter's own device is the widget, also when the widget paints into a grab.
qreal PaintedRatio(const QPainter& painter);

// Qt 6.4 scales a painter by its device's pixel ratio only above 1, while it clips a widget's
// paint and lays out the window's backing store in the scaled pixels: at 0.5 every paint of
// ours landed outside the area it was meant for, unscaled and shifted. This scales a painter
// that has just begun as Qt does above 1, its origin included; where Qt has already scaled it,
// it does nothing. Returns the ratio, PaintedRatio's.
qreal ScaleToDevicePixels(QPainter& painter);
