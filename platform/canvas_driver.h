// Drawing on a form's client area: writes go to a backing image, then the few changed pixels
// are scheduled for repaint.
#pragma once

#include "components/canvas.h"
#include "platform/qt_colours.h"

#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

class TCanvasDriver {
public:
    TCanvasDriver(QWidget& surface, TColor background);

    // Outside the surface it does nothing.
    void SetPixel(int x, int y, TColor colour);
    // Fills with the background colour.
    void FillRect(const QRect& rect);

    // The widget's side. The image is kept at the screen's resolution, so that every pixel
    // drawn covers the same block of device pixels at any scale: scaled on the way to the
    // screen, a pixel became one or two device pixels at 1.5, and a trail of dots looked beaded.
    const QImage& Image() const { return Backing; }
    // Paints the part of the image under `dirty`, given in pixels of the client area.
    void Paint(QPainter& painter, const QRect& dirty) const;
    // A new size, or a screen of another ratio: what is drawn is kept.
    void Resize(QSize size);
    void FollowRatio(qreal ratio);
    // Moves what is drawn by (dx, dy); the strip that comes into view shows the background.
    void Scroll(int dx, int dy);
    // Sets the background colour and clears the surface to it.
    void SetBackground(TColor background);

private:
    // The device pixels a rectangle of the client area covers, rounded as the toolkit rounds
    // the rectangles it repaints.
    QRect DeviceRect(const QRect& rect) const;
    // The pixels of the client area that cover a rectangle of device pixels.
    QRect LogicalRect(const QRect& device) const;
    void Rebuild(QSize size, qreal ratio, QPoint offset);

    QWidget& Surface;
    // The one colour of the surface: a wipe fills with it, and so does every area nothing has
    // drawn on, such as what a resize or a scroll brings into view. With a colour of its own
    // for those areas, a wipe left its rectangle of another colour beside them.
    TColor Background;
    QSize LogicalSize;
    qreal Ratio = 1;
    QImage Backing;
};
