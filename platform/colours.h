// Colours as 0x00BBGGRR values, red in the low byte.
#pragma once

#include <QColor>

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clWhite = 0xFFFFFF;
// The button highlight, the colour the layout gives the drawing surface. It is white on every
// desktop, not the theme's: the trail's four colours are fixed, and on a dark theme's highlight
// (#4b4b4b) they had a contrast of 2.2, 1.7, 1.0 and 1.1 to 1, so that blue and purple could
// not be seen at all. Against white the least is red's, 4.0 to 1.
inline constexpr TColor clBtnHighlight = clWhite;

QColor ToQColor(TColor colour);
