// A picture control: a graphic control that shows a bitmap, optionally scaled to its size and
// with its background colour left out.
#pragma once

#include "platform/graphic_control.h"

#include <QImage>

class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : Picture(std::move(image)) {}

    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }
    const QImage& Image() const { return Picture; }

private:
    QImage Picture;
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
    QImage Prepared() const;

    bool Stretch = false;
    bool Transparent = false;
    TBitmap Picture;
    QImage Shown; // the picture as painted, its transparent colour cleared
};
