#pragma once

#include <cstdint>

namespace animation {

// 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

} // namespace animation
