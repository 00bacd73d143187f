// Paints the picture of a ballpoint pen lying diagonally, its tip at the top-left corner.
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
QLinearGradient CylinderGradient(qreal radius, const Shading& colours) {
    QLinearGradient gradient(QPointF(0, -radius), QPointF(0, radius));
    gradient.setColorAt(0.0, colours.Edge);
    gradient.setColorAt(0.18, colours.Body);
    gradient.setColorAt(0.3, colours.Highlight);
    gradient.setColorAt(0.45, colours.Body);
    gradient.setColorAt(0.8, colours.Body.darker(125));
    gradient.setColorAt(1.0, colours.Edge);
    return gradient;
}

// Fills a stretch of the pen between start and end whose radius changes linearly.
void PaintSection(QPainter& painter, qreal start, qreal end, qreal startRadius, qreal endRadius,
                  const Shading& colours) {
    const QPolygonF outline{QPointF(start, -startRadius), QPointF(end, -endRadius),
                            QPointF(end, endRadius), QPointF(start, startRadius)};
    painter.setPen(QPen(OutlineColour, 0.6));
    painter.setBrush(CylinderGradient(std::max(startRadius, endRadius), colours));
    painter.drawPolygon(outline);
}

// Fills a cylinder between start and end whose far end is rounded off.
void PaintRoundedSection(QPainter& painter, qreal start, qreal end, qreal radius, qreal rounding,
                         const Shading& colours) {
    QPainterPath outline;
    outline.moveTo(start, -radius);
    outline.lineTo(end - rounding, -radius);
    outline.quadTo(end, -radius, end, 0);
    outline.quadTo(end, radius, end - rounding, radius);
    outline.lineTo(start, radius);
    outline.closeSubpath();
    painter.setPen(QPen(OutlineColour, 0.6));
    painter.setBrush(CylinderGradient(radius, colours));
    painter.drawPath(outline);
}

// The pocket clip runs along the lit side of the cap, fixed at the button end.
void PaintClip(QPainter& painter, qreal start, qreal end, qreal inner, qreal outer) {
    QPainterPath outline;
    outline.moveTo(end, inner);
    outline.lineTo(start + 1.5, inner);
    outline.quadTo(start, inner, start, (inner + outer) / 2);
    outline.quadTo(start, outer, start + 1.5, outer);
    outline.lineTo(end, outer);
    outline.closeSubpath();
    QLinearGradient gradient(QPointF(0, outer), QPointF(0, inner));
    gradient.setColorAt(0.0, ChromeShading.Edge);
    gradient.setColorAt(0.4, ChromeShading.Highlight);
    gradient.setColorAt(1.0, ChromeShading.Body);
    painter.setPen(QPen(OutlineColour, 0.6));
    painter.setBrush(gradient);
    painter.drawPath(outline);
    painter.setPen(QPen(ClipShadowColour, 1.0));
    painter.drawLine(QPointF(start + 1.0, inner + 0.8), QPointF(end, inner + 0.8));
}

void PaintPen(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.rotate(std::atan2(AxisEndY, AxisEndX) * 180.0 / std::numbers::pi);

    constexpr qreal BarrelRadius = 4.6;
    constexpr qreal CapRadius = 5.0;
    constexpr qreal GripStart = 8.5;
    constexpr qreal GripEnd = 26.0;
    constexpr qreal GripStartRadius = 2.6;
    constexpr qreal GripEndRadius = 4.2;

    PaintSection(painter, 0.2, GripStart, 0.9, 2.5, TipShading);
    PaintSection(painter, GripStart, GripEnd, GripStartRadius, GripEndRadius, GripShading);
    painter.setPen(QPen(GripShading.Edge.lighter(160), 0.5));
    for (qreal ridge = GripStart + 3.5; ridge < GripEnd - 1.0; ridge += 3.0) {
        const qreal radius = GripStartRadius + (ridge - GripStart) *
                                                   (GripEndRadius - GripStartRadius) /
                                                   (GripEnd - GripStart);
        painter.drawLine(QPointF(ridge, -radius + 0.6), QPointF(ridge, radius - 0.6));
    }
    PaintSection(painter, GripEnd, 28.5, BarrelRadius, BarrelRadius, ChromeShading);
    PaintSection(painter, 28.5, 80.0, BarrelRadius, BarrelRadius, BarrelShading);
    PaintSection(painter, 80.0, 82.5, CapRadius, CapRadius, ChromeShading);
    PaintRoundedSection(painter, 101.0, 108.5, 3.0, 2.0, ButtonShading);
    PaintRoundedSection(painter, 82.5, 101.5, CapRadius, 1.5, CapShading);
    PaintClip(painter, 84.0, 100.0, -CapRadius + 1.2, -CapRadius - 2.0);

    // The ball sits partly outside the picture so that the corner pixel is fully covered.
    painter.setPen(Qt::NoPen);
    painter.setBrush(PointColour);
    painter.drawEllipse(QPointF(0.6, 0.0), 1.1, 1.1);
}

} // namespace

TBitmap PenPicture() {
    return TBitmap(QSize(PictureWidth, PictureHeight), PaintPen);
}
