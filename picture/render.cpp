#include "picture/render.h"

#include "picture/coverage.h"
#include "picture/outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace picture {

namespace {

// Curves are flattened to within this many device pixels.
constexpr double Tolerance = 0.01;

// Premultiplied, each channel from 0 to 1.
struct Premultiplied {
    float Red = 0;
    float Green = 0;
    float Blue = 0;
    float Alpha = 0;
};

float Unit(std::uint8_t channel) {
    return static_cast<float>(channel) / 255;
}

Premultiplied Premultiply(Colour colour) {
    const float alpha = Unit(colour.Alpha);
    return {Unit(colour.Red) * alpha, Unit(colour.Green) * alpha, Unit(colour.Blue) * alpha, alpha};
}

Premultiplied Mix(Premultiplied from, Premultiplied to, float amount) {
    const auto between = [amount](float a, float b) { return a + (b - a) * amount; };
    return {between(from.Red, to.Red), between(from.Green, to.Green), between(from.Blue, to.Blue),
            between(from.Alpha, to.Alpha)};
}

Transform Scaled(const Transform& transform, double scaleX, double scaleY) {
    return {transform.Xx * scaleX, transform.Xy * scaleY, transform.Yx * scaleX,
            transform.Yy * scaleY, transform.Dx * scaleX, transform.Dy * scaleY};
}

double Determinant(const Transform& t) {
    return t.Xx * t.Yy - t.Yx * t.Xy;
}

// The inverse of an invertible transform.
Transform Inverse(const Transform& t) {
    const double determinant = Determinant(t);
    const double xx = t.Yy / determinant;
    const double xy = -t.Xy / determinant;
    const double yx = -t.Yx / determinant;
    const double yy = t.Xx / determinant;
    return {xx, xy, yx, yy, -(xx * t.Dx + yx * t.Dy), -(xy * t.Dx + yy * t.Dy)};
}

// The colour a paint gives each device pixel, looked up at the pixel's centre.
class Painter {
public:
    Painter(const Paint& paint, const Transform& toDevice) {
        if (const auto* colour = std::get_if<Colour>(&paint)) {
            Solid = Premultiply(*colour);
            return;
        }
        const auto& gradient = std::get<LinearGradient>(paint);
        for (const GradientStop& stop : gradient.Stops) {
            Stops.push_back({stop.Offset, Premultiply(stop.Ink)});
        }
        const double dx = gradient.End.X - gradient.Start.X;
        const double dy = gradient.End.Y - gradient.Start.Y;
        const double lengthSquared = dx * dx + dy * dy;
        if (Stops.empty() || !(lengthSquared > 0)) {
            // A gradient of no length shows its last colour everywhere.
            Solid = Stops.empty() ? Premultiplied{} : Stops.back().Ink;
            Stops.clear();
            return;
        }
        // The offset along the gradient as a linear function of the device pixel.
        const Transform toLocal = Inverse(toDevice);
        PerX = (toLocal.Xx * dx + toLocal.Xy * dy) / lengthSquared;
        PerY = (toLocal.Yx * dx + toLocal.Yy * dy) / lengthSquared;
        AtOrigin = ((toLocal.Dx - gradient.Start.X) * dx + (toLocal.Dy - gradient.Start.Y) * dy) /
                   lengthSquared;
    }

    Premultiplied At(int x, int y) const {
        if (Stops.empty()) {
            return Solid;
        }
        const double offset = AtOrigin + PerX * (x + 0.5) + PerY * (y + 0.5);
        if (!(offset > Stops.front().Offset)) {
            return Stops.front().Ink;
        }
        for (std::size_t i = 1; i < Stops.size(); ++i) {
            const Stop& from = Stops[i - 1];
            const Stop& to = Stops[i];
            if (offset < to.Offset) {
                return Mix(from.Ink, to.Ink,
                           static_cast<float>((offset - from.Offset) / (to.Offset - from.Offset)));
            }
        }
        return Stops.back().Ink;
    }

private:
    struct Stop {
        double Offset;
        Premultiplied Ink;
    };
    Premultiplied Solid;
    std::vector<Stop> Stops;
    double PerX = 0;
    double PerY = 0;
    double AtOrigin = 0;
};

// Largest stretch the transform gives a unit length, near enough: its longer column.
double Stretch(const Transform& t) {
    return std::max(std::hypot(t.Xx, t.Xy), std::hypot(t.Yx, t.Yy));
}

std::vector<Polygon> DevicePolygons(const Shape& shape, const Transform& toDevice) {
    std::vector<Polyline> lines = Flattened(shape.Outline, Tolerance / Stretch(toDevice));
    std::vector<Polygon> polygons;
    if (shape.StrokeWidth > 0) {
        polygons = Stroked(lines, shape.StrokeWidth);
    } else {
        for (Polyline& line : lines) {
            polygons.push_back(std::move(line.Points));
        }
    }
    for (Polygon& polygon : polygons) {
        for (Point& point : polygon) {
            point = toDevice.Apply(point);
        }
    }
    return polygons;
}

// Lays a shape on the canvas, source over: what it leaves uncovered of a pixel shows through.
void LayOn(std::vector<Premultiplied>& canvas, int canvasWidth, const Mask& mask,
           const Painter& painter) {
    for (int y = 0; y < mask.Height; ++y) {
        const int canvasY = mask.Top + y;
        const float* coverages =
            &mask.Values[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.Width)];
        for (int x = 0; x < mask.Width; ++x) {
            const float coverage = coverages[x];
            if (coverage <= 0) {
                continue;
            }
            const int canvasX = mask.Left + x;
            const Premultiplied source = painter.At(canvasX, canvasY);
            Premultiplied& target =
                canvas[static_cast<std::size_t>(canvasY) * static_cast<std::size_t>(canvasWidth) +
                       static_cast<std::size_t>(canvasX)];
            const float through = 1 - source.Alpha * coverage;
            target = {source.Red * coverage + target.Red * through,
                      source.Green * coverage + target.Green * through,
                      source.Blue * coverage + target.Blue * through,
                      source.Alpha * coverage + target.Alpha * through};
        }
    }
}

std::uint32_t Packed(const Premultiplied& colour) {
    const auto channel = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    const std::uint32_t alpha = channel(colour.Alpha);
    // Rounding never lets a colour channel exceed its alpha, as premultiplied pixels require.
    const auto limited = [&](float value) { return std::min(channel(value), alpha); };
    return alpha << 24 | limited(colour.Red) << 16 | limited(colour.Green) << 8 |
           limited(colour.Blue);
}

} // namespace

Pixels Render(const Drawing& drawing, int width, int height, double scaleX, double scaleY) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Pixels pixels{width, height, std::vector<std::uint32_t>(count)};
    if (!(std::isfinite(scaleX) && std::isfinite(scaleY) && scaleX > 0 && scaleY > 0)) {
        return pixels;
    }
    std::vector<Premultiplied> canvas(count);
    for (const Shape& shape : drawing.Shapes()) {
        const Transform toDevice = Scaled(shape.Placement, scaleX, scaleY);
        const double determinant = Determinant(toDevice);
        if (!std::isfinite(determinant) || determinant == 0) {
            continue;
        }
        LayOn(canvas, width, Covered(DevicePolygons(shape, toDevice), width, height),
              Painter(shape.Ink, toDevice));
    }
    std::transform(canvas.begin(), canvas.end(), pixels.Argb.begin(), Packed);
    return pixels;
}

} // namespace picture
