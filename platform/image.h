// A picture control: a graphic control that shows a bitmap, optionally scaled to its size.
#pragma once

#include "platform/graphic_control.h"

#include <QImage>
#include <QSize>

#include <functional>

class TBitmap {
public:
    // Paints the picture at its own size; the painter may be scaled to any resolution.
    using Drawing = std::function<void(QPainter&)>;

    TBitmap() = default;
    // A picture drawn anew for each resolution, on a transparent background: crisp at any
    // scale, where a bitmap would be scaled up pixel by pixel. Only what the drawing covers
    // hides the form beneath.
    TBitmap(QSize size, Drawing drawing) : Size(size), Draw(std::move(drawing)) {}

    int Width() const { return Size.width(); }
    int Height() const { return Size.height(); }
    // The picture shown at `shown` pixels, `ratio` device pixels to a pixel.
    QImage Rendered(QSize shown, qreal ratio) const;

private:
    QSize Size;
    Drawing Draw;
};

class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetPicture(TBitmap picture);
    // The picture is scaled to the control's size.
    void SetStretch(bool stretch);

    void Paint(QPainter& painter, const QRect& dirty) override;

protected:
    void Resized() override { Prepare(); }

private:
    void Prepare();
    QImage Prepared(qreal ratio) const;

    bool Stretch = false;
    TBitmap Picture;
    // The picture as painted, at the ratio of the screen it was last painted on.
    QImage Shown;
};
