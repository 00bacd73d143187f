// Draws the picture of a ballpoint pen lying diagonally, its tip at the top-left corner.
#include "window/pen_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using picture::Colour;
using picture::LinearGradient;
using picture::Path;
using picture::Point;

constexpr int PictureWidth = 90;
constexpr int PictureHeight = 72;

// The pen is drawn along the positive x axis of a frame rotated onto the picture's diagonal;
// negative y in that frame faces the light.
constexpr double AxisEndX = 88.0;
constexpr double AxisEndY = 70.0;

struct Shading {
    Colour Edge;
    Colour Body;
    Colour Highlight;
};

constexpr Shading TipShading{{45, 45, 50}, {120, 122, 128}, {215, 217, 222}};
constexpr Shading GripShading{{20, 22, 30}, {60, 66, 82}, {150, 158, 178}};
constexpr Shading ChromeShading{{70, 72, 80}, {165, 168, 176}, {248, 248, 250}};
constexpr Shading BarrelShading{{14, 30, 90}, {40, 90, 195}, {165, 195, 245}};
constexpr Shading CapShading{{10, 22, 70}, {30, 68, 160}, {140, 170, 230}};
constexpr Shading ButtonShading{{25, 25, 30}, {70, 72, 80}, {175, 178, 186}};

constexpr Colour OutlineColour{30, 32, 40};
constexpr Colour PointColour{25, 25, 28};
constexpr Colour ClipShadowColour{95, 97, 106};
constexpr double OutlineWidth = 0.6;

// The colour with its brightness scaled, hue and saturation kept, as long as no channel goes
// past full.
Colour Brightened(Colour colour, double factor) {
    const auto channel = [factor](int value) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value * factor), 0L, 255L));
    };
    return {channel(colour.Red), channel(colour.Green), channel(colour.Blue), colour.Alpha};
}

// A cylinder seen from the side: dark rims, a bright streak towards the light.
LinearGradient CylinderGradient(double radius, const Shading& colours) {
    return {{0, -radius},
            {0, radius},
            {{0.0, colours.Edge},
             {0.18, colours.Body},
             {0.3, colours.Highlight},
             {0.45, colours.Body},
             {0.8, Brightened(colours.Body, 0.8)},
             {1.0, colours.Edge}}};
}

void DrawOutlined(picture::Drawing& drawing, const Path& outline, LinearGradient gradient) {
    drawing.Fill(outline, std::move(gradient));
    drawing.Stroke(outline, OutlineWidth, OutlineColour);
}

// Fills a stretch of the pen between start and end whose radius changes linearly.
void DrawSection(picture::Drawing& drawing, double start, double end, double startRadius,
                 double endRadius, const Shading& colours) {
    Path outline;
    outline.MoveTo({start, -startRadius})
        .LineTo({end, -endRadius})
        .LineTo({end, endRadius})
        .LineTo({start, startRadius})
        .Close();
    DrawOutlined(drawing, outline, CylinderGradient(std::max(startRadius, endRadius), colours));
}

// Fills a cylinder between start and end whose far end is rounded off.
void DrawRoundedSection(picture::Drawing& drawing, double start, double end, double radius,
                        double rounding, const Shading& colours) {
    Path outline;
    outline.MoveTo({start, -radius})
        .LineTo({end - rounding, -radius})
        .QuadTo({end, -radius}, {end, 0})
        .QuadTo({end, radius}, {end - rounding, radius})
        .LineTo({start, radius})
        .Close();
    DrawOutlined(drawing, outline, CylinderGradient(radius, colours));
}

void DrawLine(picture::Drawing& drawing, Point from, Point to, double width, Colour colour) {
    Path line;
    line.MoveTo(from).LineTo(to);
    drawing.Stroke(std::move(line), width, colour);
}

// The pocket clip runs along the lit side of the cap, fixed at the button end.
void DrawClip(picture::Drawing& drawing, double start, double end, double inner, double outer) {
    Path outline;
    outline.MoveTo({end, inner})
        .LineTo({start + 1.5, inner})
        .QuadTo({start, inner}, {start, (inner + outer) / 2})
        .QuadTo({start, outer}, {start + 1.5, outer})
        .LineTo({end, outer})
        .Close();
    DrawOutlined(
        drawing, outline,
        {{0, outer},
         {0, inner},
         {{0.0, ChromeShading.Edge}, {0.4, ChromeShading.Highlight}, {1.0, ChromeShading.Body}}});
    DrawLine(drawing, {start + 1.0, inner + 0.8}, {end, inner + 0.8}, 1.0, ClipShadowColour);
}

picture::Drawing PenDrawing() {
    picture::Drawing drawing;
    drawing.SetTransform(picture::Transform::Rotation(std::atan2(AxisEndY, AxisEndX)));

    constexpr double BarrelRadius = 4.6;
    constexpr double CapRadius = 5.0;
    constexpr double GripStart = 8.5;
    constexpr double GripEnd = 26.0;
    constexpr double GripStartRadius = 2.6;
    constexpr double GripEndRadius = 4.2;

    DrawSection(drawing, 0.2, GripStart, 0.9, 2.5, TipShading);
    DrawSection(drawing, GripStart, GripEnd, GripStartRadius, GripEndRadius, GripShading);
    const Colour ridgeColour = Brightened(GripShading.Edge, 1.6);
    for (double ridge = GripStart + 3.5; ridge < GripEnd - 1.0; ridge += 3.0) {
        const double radius = GripStartRadius + (ridge - GripStart) *
                                                    (GripEndRadius - GripStartRadius) /
                                                    (GripEnd - GripStart);
        DrawLine(drawing, {ridge, -radius + 0.6}, {ridge, radius - 0.6}, 0.5, ridgeColour);
    }
    DrawSection(drawing, GripEnd, 28.5, BarrelRadius, BarrelRadius, ChromeShading);
    DrawSection(drawing, 28.5, 80.0, BarrelRadius, BarrelRadius, BarrelShading);
    DrawSection(drawing, 80.0, 82.5, CapRadius, CapRadius, ChromeShading);
    DrawRoundedSection(drawing, 101.0, 108.5, 3.0, 2.0, ButtonShading);
    DrawRoundedSection(drawing, 82.5, 101.5, CapRadius, 1.5, CapShading);
    DrawClip(drawing, 84.0, 100.0, -CapRadius + 1.2, -CapRadius - 2.0);

    // The ball sits partly outside the picture so that the corner pixel is fully covered.
    drawing.FillEllipse({0.6, 0.0}, 1.1, 1.1, PointColour);
    return drawing;
}

} // namespace

TBitmap PenPicture() {
    return TBitmap(PictureWidth, PictureHeight, PenDrawing());
}
