#include "platform/graphic_control.h"

#include <algorithm>
#include <limits>

namespace {

// Keeps a rectangle's far edge within int for Qt, whatever the assigned position.
constexpr int PlacementLimit = 1 << 24;

int Placeable(int edge) {
    return std::clamp(edge, -PlacementLimit, PlacementLimit);
}

int SaturatedSum(int edge, int delta) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(edge) + delta, Limits::min(), Limits::max()));
}

} // namespace

QRect TGraphicControl::BoundsRect() const {
    return {Placeable(LeftEdge), Placeable(TopEdge), ControlWidth, ControlHeight};
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    const QRect before = BoundsRect();
    const bool resized = width != ControlWidth || height != ControlHeight;
    LeftEdge = left;
    TopEdge = top;
    ControlWidth = std::max(0, width);
    ControlHeight = std::max(0, height);
    if (resized) {
        Resized();
    }
    Host.ControlMoved(*this, before);
}

void TGraphicControl::ShiftBy(int dx, int dy) {
    MoveTo(SaturatedSum(LeftEdge, dx), SaturatedSum(TopEdge, dy));
}

void TGraphicControl::MoveTo(int left, int top) {
    if (left == LeftEdge && top == TopEdge) {
        return;
    }
    const QRect before = BoundsRect();
    LeftEdge = left;
    TopEdge = top;
    Host.ControlMoved(*this, before);
}
