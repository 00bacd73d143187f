// Colours as 0x00BBGGRR values, red in the low byte, as the window's platform takes them.
#pragma once

#include <cstdint>

namespace animation {

using Colour = std::uint32_t;

// The dots' colours, under the platform's names for them.
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clPurple = 0x800080;

} // namespace animation
