// Rasterizes a drawing, antialiased, the same on every platform.
#pragma once

#include "picture/drawing.h"
#include "picture/pixels.h"

namespace picture {

// The drawing scaled by (scaleX, scaleY) into a transparent picture of width by height pixels:
// each shape's nonzero area antialiased by how much of each pixel it covers, the shapes laid
// source over in order. Empty for no pixels, transparent for a scale that is not positive.
Pixels Render(const Drawing& drawing, int width, int height, double scaleX, double scaleY);

} // namespace picture
