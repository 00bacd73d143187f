// Integer arithmetic with a defined result for every input.
#pragma once

#include <cstdint>

namespace animation {

// The nearest integer, a half going to the even neighbour; values beyond the 32-bit range
// (curve 2 near odd multiples of pi/2) saturate to the nearest limit, NaN gives 0.
std::int32_t Round(long double value);

// Two's complement sum: a pen pushed sideways for months wraps instead of overflowing.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace animation
