// A shape's outline as polygons: its curves flattened, its strokes widened into areas.
#pragma once

#include "picture/drawing.h"

#include <vector>

namespace picture {

using Polygon = std::vector<Point>;

struct Polyline {
    std::vector<Point> Points;
    bool Closed = false;
};

// The path's subpaths as straight segments, each curve within `tolerance` of the original.
std::vector<Polyline> Flattened(const Path& path, double tolerance);

// The area a pen of `width` covers along the lines, as polygons that all wind the same way, so
// that their nonzero union is the stroke: a quad for each segment, a bevel at each corner, open
// ends extended by half the width.
std::vector<Polygon> Stroked(const std::vector<Polyline>& lines, double width);

} // namespace picture
