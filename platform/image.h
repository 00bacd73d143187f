// A picture control: it has no window of its own, only a place on its form's client area, where
// the form paints it over the canvas. The picture is scaled to the control's size.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

class QPainter;

class TBitmap {
public:
    // Paints the picture at its own size; the painter may be scaled to any resolution.
    using Drawing = std::function<void(QPainter&)>;

    TBitmap() = default;
    // A picture drawn anew for each resolution, on a transparent background: crisp at any
    // scale, where a bitmap would be scaled up pixel by pixel. Only what the drawing covers
    // hides the form beneath.
    TBitmap(QSize size, Drawing drawing) : Size(size), Draw(std::move(drawing)) {}

    // The picture shown at `shown` pixels, `ratio` device pixels to a pixel.
    QImage Rendered(QSize shown, qreal ratio) const;

private:
    QSize Size;
    Drawing Draw;
};

class TImage {
public:
    // `moved` hears of every move or change of look, with the rectangles before and after: the
    // form that paints the control repaints both.
    using MoveHandler = std::function<void(const QRect& before, const QRect& after)>;
    explicit TImage(MoveHandler moved) : Moved(std::move(moved)) {}
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    // The edges as assigned, in client coordinates; an assignment of the current value does
    // nothing.
    int Left() const { return LeftEdge; }
    int Top() const { return TopEdge; }
    void SetLeft(int left) { MoveTo(left, TopEdge); }
    void SetTop(int top) { MoveTo(LeftEdge, top); }
    void SetBounds(int left, int top, int width, int height);
    // Moves by (dx, dy), as when the form's content scrolls; the edges saturate at the limits.
    void ShiftBy(int dx, int dy);
    // Where the control lies. Far beyond any screen it is kept at a distance whose far edges
    // still fit an int, out of sight all the same.
    QRect BoundsRect() const;

    void SetPicture(TBitmap picture);
    // What a screen reader calls the picture.
    const QString& Name() const { return SpokenName; }
    void SetName(const QString& name) { SpokenName = name; }

    // Paints the control in its place; the painter is the form's, clipped to what is repainted.
    void Paint(QPainter& painter, const QRect& dirty);

private:
    void MoveTo(int left, int top);

    MoveHandler Moved;
    int LeftEdge = 0;
    int TopEdge = 0;
    QSize Size;
    TBitmap Picture;
    QString SpokenName;
    // The picture as painted, at the ratio of the screen it was last painted on; made again at
    // the next paint after a change, once, however many settings the layout applies.
    QImage Shown;
};
