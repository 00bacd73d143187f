// A picture drawn anew for each resolution from one vector drawing, on a transparent
// background: crisp at any scale, and the same on every back end, since both show the pixels
// the drawing's own rasterizer makes.
#pragma once

#include "picture/drawing.h"
#include "picture/pixels.h"

#include <utility>

class TBitmap {
public:
    TBitmap() = default;
    // `drawing` is given in the picture's own pixels, width by height.
    TBitmap(int width, int height, picture::Drawing drawing)
        : PictureWidth(width), PictureHeight(height), Shapes(std::move(drawing)) {}

    bool Empty() const { return PictureWidth <= 0 || PictureHeight <= 0; }
    // The picture shown at `shownWidth` by `shownHeight` pixels, `ratio` device pixels to a
    // pixel: premultiplied, with as many device pixels as that covers, rounded up.
    picture::Pixels Rendered(int shownWidth, int shownHeight, double ratio) const;

private:
    int PictureWidth = 0;
    int PictureHeight = 0;
    picture::Drawing Shapes;
};
