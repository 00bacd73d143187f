// Paints the picture of a ballpoint pen lying diagonally on a white background.
#include "window/pen_picture.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int PictureWidth = 90;
constexpr int PictureHeight = 72;

// The pen is drawn along the positive x axis of a frame rotated onto the picture's diagonal;
// negative y in that frame faces the light.
constexpr qreal AxisEndX = 88.0;
constexpr qreal AxisEndY = 70.0;

struct Shading {
    QColor Edge;
    QColor Body;
    QColor Highlight;
};

const Shading TipShading{QColor(45, 45, 50), QColor(120, 122, 128), QColor(215, 217, 222)};
const Shading GripShading{QColor(20, 22, 30), QColor(60, 66, 82), QColor(150, 158, 178)};
const Shading ChromeShading{QColor(70, 72, 80), QColor(165, 168, 176), QColor(248, 248, 250)};
const Shading BarrelShading{QColor(14, 30, 90), QColor(40, 90, 195), QColor(165, 195, 245)};
const Shading CapShading{QColor(10, 22, 70), QColor(30, 68, 160), QColor(140, 170, 230)};
const Shading ButtonShading{QColor(25, 25, 30), QColor(70, 72, 80), QColor(175, 178, 186)};

const QColor OutlineColour(30, 32, 40);
const QColor PointColour(25, 25, 28);
const QColor ClipShadowColour(95, 97, 106);

// A cylinder seen from the side: dark rims, a bright streak towards the light.
QLinearGradient CylinderGradient(qreal Radius, const Shading& Colours) {
    QLinearGradient Gradient(QPointF(0, -Radius), QPointF(0, Radius));
    Gradient.setColorAt(0.0, Colours.Edge);
    Gradient.setColorAt(0.18, Colours.Body);
    Gradient.setColorAt(0.3, Colours.Highlight);
    Gradient.setColorAt(0.45, Colours.Body);
    Gradient.setColorAt(0.8, Colours.Body.darker(125));
    Gradient.setColorAt(1.0, Colours.Edge);
    return Gradient;
}

// Fills a stretch of the pen between Start and End whose radius changes linearly.
void PaintSection(QPainter& Painter, qreal Start, qreal End, qreal StartRadius, qreal EndRadius,
                  const Shading& Colours) {
    const QPolygonF Outline{QPointF(Start, -StartRadius), QPointF(End, -EndRadius),
                            QPointF(End, EndRadius), QPointF(Start, StartRadius)};
    Painter.setPen(QPen(OutlineColour, 0.6));
    Painter.setBrush(CylinderGradient(std::max(StartRadius, EndRadius), Colours));
    Painter.drawPolygon(Outline);
}

// Fills a cylinder between Start and End whose far end is rounded off.
void PaintRoundedSection(QPainter& Painter, qreal Start, qreal End, qreal Radius, qreal Rounding,
                         const Shading& Colours) {
    QPainterPath Outline;
    Outline.moveTo(Start, -Radius);
    Outline.lineTo(End - Rounding, -Radius);
    Outline.quadTo(End, -Radius, End, 0);
    Outline.quadTo(End, Radius, End - Rounding, Radius);
    Outline.lineTo(Start, Radius);
    Outline.closeSubpath();
    Painter.setPen(QPen(OutlineColour, 0.6));
    Painter.setBrush(CylinderGradient(Radius, Colours));
    Painter.drawPath(Outline);
}

// The pocket clip runs along the lit side of the cap, fixed at the button end.
void PaintClip(QPainter& Painter, qreal Start, qreal End, qreal Inner, qreal Outer) {
    QPainterPath Outline;
    Outline.moveTo(End, Inner);
    Outline.lineTo(Start + 1.5, Inner);
    Outline.quadTo(Start, Inner, Start, (Inner + Outer) / 2);
    Outline.quadTo(Start, Outer, Start + 1.5, Outer);
    Outline.lineTo(End, Outer);
    Outline.closeSubpath();
    QLinearGradient Gradient(QPointF(0, Outer), QPointF(0, Inner));
    Gradient.setColorAt(0.0, ChromeShading.Edge);
    Gradient.setColorAt(0.4, ChromeShading.Highlight);
    Gradient.setColorAt(1.0, ChromeShading.Body);
    Painter.setPen(QPen(OutlineColour, 0.6));
    Painter.setBrush(Gradient);
    Painter.drawPath(Outline);
    Painter.setPen(QPen(ClipShadowColour, 1.0));
    Painter.drawLine(QPointF(Start + 1.0, Inner + 0.8), QPointF(End, Inner + 0.8));
}

} // namespace

QImage PaintPenPicture() {
    QImage Picture(PictureWidth, PictureHeight, QImage::Format_RGB888);
    Picture.fill(Qt::white);

    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.rotate(std::atan2(AxisEndY, AxisEndX) * 180.0 / std::numbers::pi);

    constexpr qreal BarrelRadius = 4.6;
    constexpr qreal CapRadius = 5.0;
    constexpr qreal GripStart = 8.5;
    constexpr qreal GripEnd = 26.0;
    constexpr qreal GripStartRadius = 2.6;
    constexpr qreal GripEndRadius = 4.2;

    PaintSection(Painter, 0.2, GripStart, 0.9, 2.5, TipShading);
    PaintSection(Painter, GripStart, GripEnd, GripStartRadius, GripEndRadius, GripShading);
    Painter.setPen(QPen(GripShading.Edge.lighter(160), 0.5));
    for (qreal Ridge = GripStart + 3.5; Ridge < GripEnd - 1.0; Ridge += 3.0) {
        const qreal Radius = GripStartRadius + (Ridge - GripStart) *
                                                   (GripEndRadius - GripStartRadius) /
                                                   (GripEnd - GripStart);
        Painter.drawLine(QPointF(Ridge, -Radius + 0.6), QPointF(Ridge, Radius - 0.6));
    }
    PaintSection(Painter, GripEnd, 28.5, BarrelRadius, BarrelRadius, ChromeShading);
    PaintSection(Painter, 28.5, 80.0, BarrelRadius, BarrelRadius, BarrelShading);
    PaintSection(Painter, 80.0, 82.5, CapRadius, CapRadius, ChromeShading);
    PaintRoundedSection(Painter, 101.0, 108.5, 3.0, 2.0, ButtonShading);
    PaintRoundedSection(Painter, 82.5, 101.5, CapRadius, 1.5, CapShading);
    PaintClip(Painter, 84.0, 100.0, -CapRadius + 1.2, -CapRadius - 2.0);

    // The ball sits partly outside the picture so that the corner pixel is fully covered.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(PointColour);
    Painter.drawEllipse(QPointF(0.6, 0.0), 1.1, 1.1);
    Painter.end();
    return Picture;
}
