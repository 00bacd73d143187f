// The window's colours: the core's colour values, which the dots come in, and the one the
// drawing surface is given.
#pragma once

#include "animation/colour.h"

using TColor = animation::Colour;

inline constexpr TColor clWhite = 0xFFFFFF;
// The button highlight, the colour the layout gives the drawing surface: white on every desktop,
// not the theme's, for the trail's fixed colours need a light surface (docs/performance.md has
// the contrasts on a dark theme).
inline constexpr TColor clBtnHighlight = clWhite;
