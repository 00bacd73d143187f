#include "picture/outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace picture {

namespace {

Point operator+(Point a, Point b) {
    return {a.X + b.X, a.Y + b.Y};
}

Point operator-(Point a, Point b) {
    return {a.X - b.X, a.Y - b.Y};
}

Point operator*(double factor, Point a) {
    return {factor * a.X, factor * a.Y};
}

bool operator==(Point a, Point b) {
    return a.X == b.X && a.Y == b.Y;
}

double Cross(Point a, Point b) {
    return a.X * b.Y - a.Y * b.X;
}

void Append(Polyline& line, Point point) {
    if (line.Points.empty() || !(line.Points.back() == point)) {
        line.Points.push_back(point);
    }
}

// A quadratic curve strays from its chord by at most |start - 2 control + end| / 4 t^2 over a
// parameter step t; the step is chosen to keep that within the tolerance.
void AppendCurve(Polyline& line, Point start, Point control, Point end, double tolerance) {
    const Point bend = start - 2 * control + end;
    const double stray = std::hypot(bend.X, bend.Y) / 4;
    const double steps = std::ceil(std::sqrt(stray / tolerance));
    // A thousand steps flatten a curve far larger than any picture.
    const int count = steps >= 1 ? static_cast<int>(std::min(steps, 1000.0)) : 1;
    for (int step = 1; step <= count; ++step) {
        const double t = double(step) / count;
        const double u = 1 - t;
        Append(line, u * u * start + 2 * u * t * control + t * t * end);
    }
}

void Finish(std::vector<Polyline>& lines, Polyline& line) {
    if (line.Closed && line.Points.size() > 1 && line.Points.back() == line.Points.front()) {
        line.Points.pop_back();
    }
    if (line.Points.size() > 1) {
        lines.push_back(std::move(line));
    }
    line = {};
}

double SignedArea(const Polygon& polygon) {
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return area / 2;
}

// Turned so that every polygon of a stroke winds the same way; a flat one adds nothing.
void AddWound(std::vector<Polygon>& polygons, Polygon polygon) {
    const double area = SignedArea(polygon);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::reverse(polygon.begin(), polygon.end());
    }
    polygons.push_back(std::move(polygon));
}

// The unit direction from a to b, which differ.
Point Direction(Point a, Point b) {
    const Point along = b - a;
    return (1 / std::hypot(along.X, along.Y)) * along;
}

Point Normal(Point direction) {
    return {-direction.Y, direction.X};
}

} // namespace

std::vector<Polyline> Flattened(const Path& path, double tolerance) {
    std::vector<Polyline> lines;
    Polyline line;
    Point current;
    Point start;
    for (const Path::Element& element : path.Elements()) {
        switch (element.Type) {
        case Path::Element::Kind::Move:
            Finish(lines, line);
            current = start = element.End;
            Append(line, current);
            break;
        case Path::Element::Kind::Line:
            Append(line, current);
            current = element.End;
            Append(line, current);
            break;
        case Path::Element::Kind::Quad:
            Append(line, current);
            AppendCurve(line, current, element.Control, element.End, tolerance);
            current = element.End;
            break;
        case Path::Element::Kind::Close:
            line.Closed = true;
            Finish(lines, line);
            current = start;
            break;
        }
    }
    Finish(lines, line);
    return lines;
}

std::vector<Polygon> Stroked(const std::vector<Polyline>& lines, double width) {
    const double half = width / 2;
    std::vector<Polygon> polygons;
    for (const Polyline& line : lines) {
        const std::vector<Point>& points = line.Points;
        const std::size_t count = points.size();
        const std::size_t segments = line.Closed ? count : count - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            Point from = points[i];
            Point to = points[(i + 1) % count];
            const Point direction = Direction(from, to);
            if (!line.Closed && i == 0) {
                from = from - half * direction;
            }
            if (!line.Closed && i + 1 == segments) {
                to = to + half * direction;
            }
            const Point side = half * Normal(direction);
            AddWound(polygons, {from + side, to + side, to - side, from - side});
        }
        // Corners: every point of a closed line, the inner ones of an open line.
        const std::size_t first = line.Closed ? 0 : 1;
        const std::size_t last = line.Closed ? count : count - 1;
        for (std::size_t i = first; i < last; ++i) {
            const Point corner = points[i];
            const Point before = points[(i + count - 1) % count];
            const Point after = points[(i + 1) % count];
            const Point in = Direction(before, corner);
            const Point out = Direction(corner, after);
            // The gap the two quads leave opens on the side away from the turn.
            const double away = Cross(in, out) > 0 ? -half : half;
            AddWound(polygons, {corner, corner + away * Normal(in), corner + away * Normal(out)});
        }
    }
    return polygons;
}

} // namespace picture
