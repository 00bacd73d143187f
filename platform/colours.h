// Colours as 0x00BBGGRR values, red in the low byte, and the system colours of the palette.
#pragma once

#include <QColor>

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clWhite = 0xFFFFFF;
// A system colour: the desktop's button highlight, read from the palette when drawn.
inline constexpr TColor clBtnHighlight = 0x80000001;

QColor ToQColor(TColor colour);
