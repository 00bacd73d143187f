// Drawing on a form's client area: writes go to a backing image, then the few changed pixels
// are scheduled for repaint.
#pragma once

#include "platform/colours.h"

#include <QImage>
#include <QRect>

class QWidget;

struct TBrush {
    TColor Color = clWhite;
};

class TCanvas {
public:
    // One pixel, written as `Canvas.Pixels(x, y) = colour`; outside the surface it does nothing.
    class Pixel {
    public:
        Pixel(TCanvas& canvas, int x, int y) : Canvas(canvas), X(x), Y(y) {}
        Pixel& operator=(TColor colour);

    private:
        TCanvas& Canvas;
        int X;
        int Y;
    };

    TCanvas(QWidget& surface, TColor background);

    Pixel Pixels(int x, int y) { return Pixel(*this, x, y); }
    // Fills with the brush's colour.
    void FillRect(const QRect& rect);

    TBrush Brush;

    // The widget's side: the image it paints from, and a new size that keeps what is drawn.
    const QImage& Image() const { return Backing; }
    void Resize(QSize size);
    // Moves what is drawn by (dx, dy); the strip that comes into view shows the background.
    void Scroll(int dx, int dy);
    // The colour of areas nothing has drawn on; setting it clears the surface to it.
    void SetBackground(TColor background);

private:
    void Rebuild(QSize size, QPoint offset);

    QWidget& Surface;
    TColor Background;
    QImage Backing;
};
