// The window's colours: the core's colour values, which the dots come in, and the one the
// drawing surface is given.
#pragma once

#include "animation/colour.h"

#include <QColor>

using TColor = animation::Colour;

inline constexpr TColor clWhite = 0xFFFFFF;
// The button highlight, the colour the layout gives the drawing surface. It is white on every
// desktop, not the theme's: the trail's four colours are fixed, and on a dark theme's highlight
// (#4b4b4b) they had a contrast of 2.2, 1.7, 1.0 and 1.1 to 1, so that blue and purple could
// not be seen at all. Against white the least is red's, 4.0 to 1.
inline constexpr TColor clBtnHighlight = clWhite;

QColor ToQColor(TColor colour);
