// The one record the animation works on; every field is zero until start-up.
#pragma once

#include <cstdint>

namespace animation {

struct AnimationState {
    std::int32_t CurveKind = 0; // 0 = none chosen yet, 1 to 4 = an entry of the curve catalogue
    std::int32_t PenLeft = 0;
    std::int32_t DriftX = 0; // sum of horizontal nudges since start-up or the latest wrap
    std::int32_t NudgeX = 0; // waits for the next tick
    std::int32_t Speed = 0;
    double ArgX = 0.0; // radians
    double PenY = 0.0;
    double BaseY = 0.0;  // where f(x) = 0 is drawn
    double NudgeY = 0.0; // waits for the next tick

    bool operator==(const AnimationState&) const = default;
};

} // namespace animation
