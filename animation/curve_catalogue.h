// The four curves the pen can draw.
#pragma once

#include "animation/colour.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace animation {

// Each takes x in radians and returns the vertical displacement in pixels, formed at extended
// precision.
double CurveSin(double x);
double CurveTg(double x);
double CurveSinAbs(double x);
double CurveCosCos(double x);

struct CurveEntry {
    std::int32_t Kind;
    std::string_view MenuItemName;
    std::string_view Caption; // the menu item's text and status panel 0's
    double (*Function)(double);
    Colour DotColour;
};

inline constexpr std::array<CurveEntry, 4> CurveCatalogue{{
    {1, "fSinx1", "f=Sin(x)", CurveSin, clRed},
    {2, "ftgx1", "f=tg(x)", CurveTg, clGreen},
    {3, "f2SinxIsinxI1", "f=Sin(x)+|sin(x)|", CurveSinAbs, clBlue},
    {4, "fcosxcosxcosx1", "f=cos(x)*cos(x)-cos(x)", CurveCosCos, clPurple},
}};

// The entry of the given kind, or nullptr for a number outside 1 to 4.
const CurveEntry* FindCurve(std::int32_t kind);

} // namespace animation
