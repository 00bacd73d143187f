// The fixed numbers of the animation.
#pragma once

#include <cstdint>

namespace animation {

// Increase of x per tick and per speed level.
inline constexpr long double StepPerSpeed = 0.03L;
// Pixels per unit of x, and per unit of function value.
inline constexpr long double CurveScale = 20.0L;
// The wrap comes when the picture's left edge plus this exceeds the outer width.
inline constexpr std::int32_t WrapMargin = 100;
// The baseline lies this far above half the outer height.
inline constexpr double BaseLift = 30.0;
// The dot lies this far left of and above the picture's top-left corner, at the pen's tip.
inline constexpr std::int32_t DotOffset = 2;
inline constexpr double RestartArgX = 1.0;
inline constexpr std::int32_t SlowestSpeed = 1;
inline constexpr std::int32_t FastestSpeed = 6;
// The main window's design size: outer, frame and caption bar included, and the client area
// that leaves inside the design screen's frame.
inline constexpr std::int32_t DesignOuterWidth = 747;
inline constexpr std::int32_t DesignOuterHeight = 544;
inline constexpr std::int32_t DesignClientWidth = 739;
inline constexpr std::int32_t DesignClientHeight = 517;

} // namespace animation
