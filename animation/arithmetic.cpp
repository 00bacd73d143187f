#include "animation/arithmetic.h"

#include <cmath>
#include <limits>

namespace animation {

std::int32_t Round(long double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) {
        return 0;
    }
    // The default rounding mode is to nearest, ties to even.
    const long double nearest = std::nearbyint(value);
    if (nearest >= static_cast<long double>(Limits::max())) {
        return Limits::max();
    }
    if (nearest <= static_cast<long double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<std::int32_t>(nearest);
}

} // namespace animation
