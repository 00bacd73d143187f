// A picture control: a graphic control that shows a bitmap, optionally scaled to its size and
// with its background colour left out.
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
    explicit TBitmap(QImage image) : Size(image.size()), Picture(std::move(image)) {}
    // A picture drawn anew for each resolution, on a transparent background: crisp at any
    // scale, where a bitmap would be scaled up pixel by pixel.
    TBitmap(QSize size, Drawing drawing) : Size(size), Draw(std::move(drawing)) {}

    int Width() const { return Size.width(); }
    int Height() const { return Size.height(); }
    // The picture shown at `shown` pixels, `ratio` device pixels to a pixel.
    QImage Rendered(QSize shown, qreal ratio) const;

private:
    QSize Size;
    QImage Picture;
    Drawing Draw;
};

class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetPicture(TBitmap picture);
    // The picture is scaled to the control's size.
    void SetStretch(bool stretch);
    // The colour of the picture's bottom-left pixel is not drawn.
    void SetTransparent(bool transparent);

    void Paint(QPainter& painter, const QRect& dirty) override;

protected:
    void Resized() override { Prepare(); }

private:
    void Prepare();
    QImage Prepared(qreal ratio) const;

    bool Stretch = false;
    bool Transparent = false;
    TBitmap Picture;
    // The picture as painted, at the ratio of the screen it was last painted on, its
    // transparent colour cleared.
    QImage Shown;
};
