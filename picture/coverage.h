// How much of each pixel a set of polygons covers, antialiased.
#pragma once

#include "picture/outline.h"

#include <vector>

namespace picture {

// Coverage from 0 to 1 over the pixels from (Left, Top), Width by Height, row by row; the
// pixels outside are not covered at all.
struct Mask {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<float> Values;
};

// The nonzero union of the polygons (implicitly closed, in pixels), clipped to a picture of
// width by height pixels.
Mask Covered(const std::vector<Polygon>& polygons, int width, int height);

} // namespace picture
