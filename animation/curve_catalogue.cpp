#include "animation/curve_catalogue.h"

#include "animation/constants.h"

#include <cmath>

namespace animation {

double CurveSin(double x) {
    return static_cast<double>(CurveScale * std::sin(static_cast<long double>(x)));
}

double CurveTg(double x) {
    // A quotient of its own sine and cosine rather than a tangent routine, whose values near
    // odd multiples of pi/2 differ.
    const long double wide = x;
    return static_cast<double>(CurveScale * (std::sin(wide) / std::cos(wide)));
}

double CurveSinAbs(double x) {
    const long double sine = std::sin(static_cast<long double>(x));
    return static_cast<double>(CurveScale * (sine + std::fabs(sine)));
}

double CurveCosCos(double x) {
    const long double cosine = std::cos(static_cast<long double>(x));
    return static_cast<double>(CurveScale * (cosine * cosine - cosine));
}

const CurveEntry* FindCurve(std::int32_t kind) {
    for (const CurveEntry& entry : CurveCatalogue) {
        if (entry.Kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace animation
