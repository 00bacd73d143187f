// The square of device pixels that one pixel of the client area is drawn as, the same on every
// back end: as many on a side as the density ratio rounds to, and at least one, centred on the
// pixel's centre, so that the block stays within the device pixels the pixel covers as far as
// it can: placed at the pixel's rounded corner, a dot in the last column at 0.5 fell outside the
// surface, and one in the last row at 1.75 half under the status bar.
#pragma once

#include "components/rect.h"

#include <algorithm>
#include <cmath>

inline TRect DotSquare(int x, int y, double ratio) {
    const int side = std::max(1, static_cast<int>(std::lround(ratio)));
    const auto start = [ratio, side](int at) {
        return static_cast<int>(std::lround((at + 0.5) * ratio - side / 2.0));
    };
    return {start(x), start(y), side, side};
}
