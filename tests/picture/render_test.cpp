// The rasterizer draws the pictures both back ends show: its edges must be antialiased by area,
// exact where a shape meets pixel edges, and it must never write outside the picture.
#include "picture/render.h"
#include "pixel_access.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using picture::Colour;
using picture::Drawing;
using picture::Path;
using picture::Pixels;
using picture::Point;
using picture::Render;

constexpr Colour Red{255, 0, 0};
constexpr Colour Blue{0, 0, 255};

Path Polygon(const std::vector<Point>& points) {
    Path path;
    path.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.LineTo(points[i]);
    }
    return path.Close();
}

Path Rectangle(double left, double top, double right, double bottom) {
    return Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

Pixels Filled(const Path& path, const picture::Paint& paint, int width, int height) {
    Drawing drawing;
    drawing.Fill(path, paint);
    return Render(drawing, width, height, 1, 1);
}

Pixels Stroked(const Path& path, double lineWidth, Colour colour, int width, int height) {
    Drawing drawing;
    drawing.Stroke(path, lineWidth, colour);
    return Render(drawing, width, height, 1, 1);
}

int CountAlpha(const Pixels& pixels, bool (*counted)(int alpha)) {
    int count = 0;
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            count += counted(PixelAt(pixels, x, y).Alpha) ? 1 : 0;
        }
    }
    return count;
}

double CoveredArea(const Pixels& pixels) {
    double area = 0;
    for (std::uint32_t argb : pixels.Argb) {
        area += (argb >> 24) / 255.0;
    }
    return area;
}

// Every pixel inside [left, right) x [top, bottom) holds exactly `inside`, every other none.
void ExpectExactBox(const Pixels& pixels, int left, int top, int right, int bottom,
                    std::uint32_t inside) {
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            const bool within = x >= left && x < right && y >= top && y < bottom;
            EXPECT_EQ(pixels.Argb[static_cast<std::size_t>(y * pixels.Width + x)],
                      within ? inside : 0u)
                << "at " << x << ", " << y;
        }
    }
}

struct HalfCover {
    std::string Name;
    Path Shape;
};

// Antialiasing: pixel (1, 1) half inside a shape is half covered, however the edge crosses it,
// and its neighbours outside the shape stay clear.
TEST(RenderCoverage, PixelHalfInsideAShapeIsHalfCovered) {
    const std::vector<HalfCover> cases{
        {"upright edge", Rectangle(1, 1, 1.5, 2)},
        {"level edge", Rectangle(1, 1, 2, 1.5)},
        {"diagonal edge", Polygon({{1, 1}, {2, 1}, {1, 2}})},
        {"edge at a slant across three pixels", Polygon({{0, 1}, {3, 1}, {3, 1.5}, {0, 1.5}})},
    };
    for (const HalfCover& half : cases) {
        SCOPED_TRACE(half.Name);
        const Pixels pixels = Filled(half.Shape, Red, 4, 4);
        EXPECT_NEAR(PixelAt(pixels, 1, 1).Alpha, 128, 4);
        EXPECT_EQ(PixelAt(pixels, 1, 0).Alpha, 0);
        EXPECT_EQ(PixelAt(pixels, 1, 2).Alpha, 0);
        EXPECT_EQ(PixelAt(pixels, 3, 3).Alpha, 0);
    }
    const Pixels slanted = Filled(Polygon({{0, 0}, {4, 0}, {4, 1}}), Red, 4, 1);
    for (int x = 0; x < 4; ++x) {
        EXPECT_NEAR(PixelAt(slanted, x, 0).Alpha, std::lround(255 * (2 * x + 1) / 8.0), 4)
            << "at " << x;
    }
}

struct Scaling {
    double X;
    double Y;
};

// A rectangle on whole pixels, at any density where its edges land on device pixel edges,
// fills exactly those pixels with exactly its colour: no seam, no fringe.
TEST(RenderCoverage, RectangleOnPixelEdgesIsExact) {
    constexpr Colour Green{10, 200, 30};
    for (const Scaling scaling : {Scaling{1, 1}, Scaling{2, 2}, Scaling{1.5, 1.5}, Scaling{2, 1}}) {
        SCOPED_TRACE(testing::Message() << scaling.X << " x " << scaling.Y);
        Drawing drawing;
        drawing.Fill(Rectangle(2, 2, 6, 4), Green);
        const Pixels pixels =
            Render(drawing, int(8 * scaling.X), int(6 * scaling.Y), scaling.X, scaling.Y);
        ExpectExactBox(pixels, int(2 * scaling.X), int(2 * scaling.Y), int(6 * scaling.X),
                       int(4 * scaling.Y), 0xff0ac81e);
    }
}

// Nonzero winding over all the parts of one shape: where two parts overlap, a translucent
// shape is not laid on twice, nor does the overlap open a hole as even-odd filling would.
TEST(RenderCoverage, OverlappingPartsOfOneShapeCoverOnce) {
    constexpr Colour Translucent{0, 0, 255, 128};
    Path twoSquares = Rectangle(0, 0, 3, 3);
    twoSquares.MoveTo({1, 1}).LineTo({4, 1}).LineTo({4, 4}).LineTo({1, 4}).Close();
    const Pixels pixels = Filled(twoSquares, Translucent, 5, 5);
    EXPECT_EQ(PixelAt(pixels, 2, 2).Alpha, 128) << "the overlap";
    EXPECT_EQ(PixelAt(pixels, 0, 0).Alpha, 128);
    EXPECT_EQ(PixelAt(pixels, 3, 3).Alpha, 128);
    EXPECT_EQ(PixelAt(pixels, 0, 4).Alpha, 0);

    // A stroke is made of overlapping quads and corners; it too is laid on once.
    Path zigzag;
    zigzag.MoveTo({1, 1}).LineTo({9, 5}).LineTo({1, 9}).LineTo({9, 9});
    const Pixels stroked = Stroked(zigzag, 3, Translucent, 10, 10);
    EXPECT_EQ(CountAlpha(stroked, [](int alpha) { return alpha > 128; }), 0);
    EXPECT_EQ(PixelAt(stroked, 8, 5).Alpha, 128) << "the sharp corner";

    // Whichever way a corner turns, its bevel adds to a line across it instead of cancelling.
    struct Corner {
        Point Turn;
        Point AcrossFrom;
        Point AcrossTo;
        int BevelY;
    };
    for (const Corner& corner :
         {Corner{{4, 1}, {1, 8}, {8, 1}, 4}, Corner{{4, 7}, {1, 0}, {8, 7}, 3}}) {
        SCOPED_TRACE(corner.BevelY);
        Path lines;
        lines.MoveTo({1, 4}).LineTo({4, 4}).LineTo(corner.Turn);
        lines.MoveTo(corner.AcrossFrom).LineTo(corner.AcrossTo);
        EXPECT_EQ(PixelAt(Stroked(lines, 3, Translucent, 10, 10), 4, corner.BevelY).Alpha, 128);
    }
}

// A line of width w covers w / 2 to either side and, at an open end, w / 2 beyond it.
TEST(RenderStroke, LineCoversItsWidthAndSquareCaps) {
    struct Line {
        Point From;
        Point To;
        int Left, Top, Right, Bottom;
    };
    for (const Line& line : {Line{{2, 3}, {6, 3}, 1, 2, 7, 4}, Line{{3, 6}, {3, 2}, 2, 1, 4, 7}}) {
        SCOPED_TRACE(testing::Message() << line.From.X << ", " << line.From.Y);
        Path path;
        path.MoveTo(line.From).LineTo(line.To);
        ExpectExactBox(Stroked(path, 2, Red, 8, 8), line.Left, line.Top, line.Right, line.Bottom,
                       0xffff0000);
    }
}

// A closed outline is stroked centred on it, with bevelled corners and its inside left open.
TEST(RenderStroke, OutlineIsCentredWithBevelledCorners) {
    const Pixels pixels = Stroked(Rectangle(2, 2, 6, 6), 2, Red, 8, 8);
    EXPECT_EQ(PixelAt(pixels, 1, 4).Alpha, 255);
    EXPECT_EQ(PixelAt(pixels, 2, 4).Alpha, 255);
    EXPECT_EQ(PixelAt(pixels, 3, 4).Alpha, 0) << "inside";
    EXPECT_EQ(PixelAt(pixels, 0, 4).Alpha, 0) << "outside";
    EXPECT_NEAR(PixelAt(pixels, 1, 1).Alpha, 128, 4) << "the bevel cuts the corner in half";
    EXPECT_NEAR(PixelAt(pixels, 6, 6).Alpha, 128, 4);
}

// Quadratic curves are flattened finely enough that an ellipse covers its area.
TEST(RenderCurves, EllipseCoversItsArea) {
    for (const Scaling radii : {Scaling{10, 10}, Scaling{12, 5}, Scaling{0.7, 0.7}}) {
        SCOPED_TRACE(testing::Message() << radii.X << " x " << radii.Y);
        Drawing drawing;
        drawing.FillEllipse({16.3, 15.8}, radii.X, radii.Y, Red);
        const double area = std::numbers::pi * radii.X * radii.Y;
        EXPECT_NEAR(CoveredArea(Render(drawing, 32, 32, 1, 1)), area, 0.005 * area + 0.02);
    }
}

// The end stops' colours hold up to the gradient's ends and beyond; between, colours mix.
TEST(RenderPaint, GradientRunsBetweenItsEndColours) {
    const picture::LinearGradient gradient{{2, 0}, {8, 0}, {{0, Red}, {1, Blue}}};
    const Pixels pixels = Filled(Rectangle(0, 0, 10, 1), gradient, 10, 1);
    for (int x : {0, 1}) {
        EXPECT_EQ(pixels.Argb[static_cast<std::size_t>(x)], 0xffff0000u) << "at " << x;
    }
    for (int x : {8, 9}) {
        EXPECT_EQ(pixels.Argb[static_cast<std::size_t>(x)], 0xff0000ffu) << "at " << x;
    }
    // Pixel 4's centre lies 2.5 / 6 of the way.
    EXPECT_NEAR(PixelAt(pixels, 4, 0).Red, 255 * 3.5 / 6, 1);
    EXPECT_NEAR(PixelAt(pixels, 4, 0).Blue, 255 * 2.5 / 6, 1);
    EXPECT_EQ(PixelAt(pixels, 4, 0).Alpha, 255);
}

// A gradient is given in the shape's own frame and turns with it, as the pen's shading does.
TEST(RenderPaint, GradientTurnsWithItsShape) {
    Drawing drawing;
    picture::Transform quarterTurn = picture::Transform::Rotation(std::numbers::pi / 2);
    quarterTurn.Dx = 4;
    drawing.SetTransform(quarterTurn);
    drawing.Fill(Rectangle(0, 0, 4, 2),
                 picture::LinearGradient{{0, 0}, {4, 0}, {{0, Red}, {1, Blue}}});
    const Pixels pixels = Render(drawing, 6, 6, 1, 1);
    // The rectangle turned clockwise about the origin, then moved right: x from 2 to 4.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(PixelAt(pixels, x, y).Alpha, x >= 2 && x < 4 && y < 4 ? 255 : 0)
                << "at " << x << ", " << y;
        }
    }
    EXPECT_GT(PixelAt(pixels, 2, 0).Red, 200);
    EXPECT_GT(PixelAt(pixels, 2, 3).Blue, 200);
    EXPECT_EQ(pixels.Argb[2 * 6 + 2], pixels.Argb[2 * 6 + 3]) << "a row has one colour";
}

// Shapes are laid on in order: a translucent one over an opaque one mixes source over.
TEST(RenderPaint, LaterShapeIsLaidSourceOverEarlier) {
    Drawing drawing;
    drawing.Fill(Rectangle(0, 0, 2, 1), Red);
    drawing.Fill(Rectangle(1, 0, 3, 1), Colour{0, 0, 255, 128});
    const Pixels pixels = Render(drawing, 3, 1, 1, 1);
    EXPECT_EQ(pixels.Argb[0], 0xffff0000u);
    EXPECT_EQ(pixels.Argb[1], 0xff7f0080u) << "red seen through half blue";
    EXPECT_EQ(pixels.Argb[2], 0x80000080u) << "half blue over nothing, premultiplied";
}

// Whatever the drawing holds, nothing is written outside the picture (the sanitizers watch),
// and what lies outside is clipped at the picture's edges.
TEST(RenderBounds, ShapesReachingOutsideAreClipped) {
    constexpr double Huge = 1e12;
    constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::string Name;
        Path Shape;
        int FewestCovered;
        int MostCovered;
    };
    const std::vector<Case> cases{
        {"over the whole picture", Rectangle(-100, -100, 100, 100), 24, 24},
        {"left of it", Rectangle(-5, 0, -1, 4), 0, 0},
        {"above it", Rectangle(0, -5, 6, -1), 0, 0},
        {"right of it", Rectangle(7, 0, 9, 4), 0, 0},
        {"below it", Rectangle(0, 5, 6, 9), 0, 0},
        {"through it from afar", Rectangle(-Huge, 1, Huge, 2), 6, 6},
        // Below the diagonal, give or take the pixels it crosses.
        {"a slant from afar", Polygon({{-Huge, -Huge}, {Huge, Huge}, {-Huge, Huge}}), 6, 14},
        {"not a number", Polygon({{0, 0}, {NotANumber, 0}, {0, 4}}), 0, 0},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.Name);
        const Pixels pixels = Filled(shape.Shape, Red, 6, 4);
        ASSERT_EQ(pixels.Argb.size(), 6u * 4u);
        const int covered = CountAlpha(pixels, [](int alpha) { return alpha > 0; });
        EXPECT_GE(covered, shape.FewestCovered);
        EXPECT_LE(covered, shape.MostCovered);
    }
}

// A picture of no size, or at no usable scale, is empty or blank rather than undefined.
TEST(RenderBounds, DegenerateRequestsGiveEmptyOrBlankPictures) {
    Drawing drawing;
    drawing.Fill(Rectangle(0, 0, 4, 4), Red);
    EXPECT_TRUE(Render(drawing, 0, 4, 1, 1).Argb.empty());
    EXPECT_TRUE(Render(drawing, -3, 4, 1, 1).Argb.empty());
    for (double scale : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        const Pixels pixels = Render(drawing, 4, 4, scale, 1);
        ASSERT_EQ(pixels.Argb.size(), 16u);
        EXPECT_EQ(CountAlpha(pixels, [](int alpha) { return alpha > 0; }), 0);
    }
}

} // namespace
