#include "picture/drawing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace picture {

Transform Transform::Rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Path& Path::MoveTo(Point point) {
    Steps.push_back({Element::Kind::Move, {}, point});
    return *this;
}

Path& Path::LineTo(Point point) {
    Steps.push_back({Element::Kind::Line, {}, point});
    return *this;
}

Path& Path::QuadTo(Point control, Point end) {
    Steps.push_back({Element::Kind::Quad, control, end});
    return *this;
}

Path& Path::Close() {
    Steps.push_back({Element::Kind::Close, {}, {}});
    return *this;
}

void Drawing::Fill(Path outline, Paint paint) {
    Layers.push_back({std::move(outline), std::move(paint), 0, Current});
}

void Drawing::Stroke(Path outline, double width, Colour colour) {
    Layers.push_back({std::move(outline), colour, width, Current});
}

void Drawing::FillEllipse(Point centre, double radiusX, double radiusY, Colour colour) {
    // Eight quadratic arcs of 45 degrees each: their radius strays by 0.3 % at most.
    constexpr int Arcs = 8;
    constexpr double Step = 2 * std::numbers::pi / Arcs;
    const double reach = 1 / std::cos(Step / 2);
    const auto onEllipse = [&](double angle, double distance) {
        return Point{centre.X + radiusX * distance * std::cos(angle),
                     centre.Y + radiusY * distance * std::sin(angle)};
    };
    Path outline;
    outline.MoveTo(onEllipse(0, 1));
    for (int arc = 0; arc < Arcs; ++arc) {
        outline.QuadTo(onEllipse((arc + 0.5) * Step, reach), onEllipse((arc + 1) * Step, 1));
    }
    outline.Close();
    Fill(std::move(outline), colour);
}

} // namespace picture
