#pragma once

#include "animation/constants.h"

#include <cstdint>

namespace animation {

// Where f(x) = 0 is drawn at start-up and after every wrap: above the middle of the window.
constexpr double BaselineFor(std::int32_t outerHeight) {
    return outerHeight / 2.0 - BaseLift;
}

} // namespace animation
