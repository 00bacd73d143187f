// A vector drawing: shapes filled or stroked in order, each placed by the transform current when
// it was added. Only what the program's pictures use: paths of lines and quadratic curves, solid
// colours and linear gradients, strokes with square caps and bevel joins, filled ellipses.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace picture {

struct Point {
    double X = 0;
    double Y = 0;
};

// 8-bit channels, straight (not premultiplied) alpha.
struct Colour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 255;
};

// An affine map: x' = Xx x + Yx y + Dx, y' = Xy x + Yy y + Dy.
struct Transform {
    double Xx = 1;
    double Xy = 0;
    double Yx = 0;
    double Yy = 1;
    double Dx = 0;
    double Dy = 0;

    // About the origin; with y pointing down, a positive angle turns clockwise on the screen.
    static Transform Rotation(double radians);
    Point Apply(Point point) const {
        return {Xx * point.X + Yx * point.Y + Dx, Xy * point.X + Yy * point.Y + Dy};
    }
};

struct GradientStop {
    double Offset = 0; // 0 at the gradient's start, 1 at its end
    Colour Ink;
};

// Colours change along the line from Start to End and stay at the end stops' beyond them. The
// stops are given in increasing offset; between two, colours mix premultiplied.
struct LinearGradient {
    Point Start;
    Point End;
    std::vector<GradientStop> Stops;
};

using Paint = std::variant<Colour, LinearGradient>;

// Subpaths of straight lines and quadratic curves. A fill closes every subpath; a stroke only
// those closed with Close, and gives an open one square caps.
class Path {
public:
    struct Element {
        enum class Kind { Move, Line, Quad, Close };
        Kind Type;
        Point Control; // a Quad's only
        Point End;
    };

    Path& MoveTo(Point point);
    Path& LineTo(Point point);
    Path& QuadTo(Point control, Point end);
    Path& Close();
    const std::vector<Element>& Elements() const { return Steps; }

private:
    std::vector<Element> Steps;
};

struct Shape {
    Path Outline;
    Paint Ink;
    // 0 fills the outline; otherwise the outline is stroked with lines this wide.
    double StrokeWidth = 0;
    Transform Placement;
};

class Drawing {
public:
    // Places the shapes added from now on.
    void SetTransform(const Transform& transform) { Current = transform; }
    void Fill(Path outline, Paint paint);
    void Stroke(Path outline, double width, Colour colour);
    void FillEllipse(Point centre, double radiusX, double radiusY, Colour colour);
    const std::vector<Shape>& Shapes() const { return Layers; }

private:
    std::vector<Shape> Layers;
    Transform Current;
};

} // namespace picture
