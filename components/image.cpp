#include "components/image.h"

#include <algorithm>
#include <limits>

namespace {

// Keeps a rectangle's far edge within int for the toolkits, whatever the assigned position.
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

TRect TImage::BoundsRect() const {
    return {Placeable(LeftEdge), Placeable(TopEdge), Width, Height};
}

void TImage::SetBounds(int left, int top, int width, int height) {
    const TRect before = BoundsRect();
    LeftEdge = left;
    TopEdge = top;
    Width = std::max(0, width);
    Height = std::max(0, height);
    CachedRatio = 0;
    Moved(before, BoundsRect());
}

void TImage::ShiftBy(int dx, int dy) {
    MoveTo(SaturatedSum(LeftEdge, dx), SaturatedSum(TopEdge, dy));
}

void TImage::MoveTo(int left, int top) {
    if (left == LeftEdge && top == TopEdge) {
        return;
    }
    const TRect before = BoundsRect();
    LeftEdge = left;
    TopEdge = top;
    Moved(before, BoundsRect());
}

void TImage::SetPicture(TBitmap picture) {
    Picture = std::move(picture);
    CachedRatio = 0;
    Moved(BoundsRect(), BoundsRect());
}

const picture::Pixels& TImage::Shown(double ratio) {
    if (CachedRatio != ratio) {
        Cached = Picture.Rendered(Width, Height, ratio);
        CachedRatio = ratio;
        ++Revision;
    }
    return Cached;
}

TExtent ImagesReach(const TImages& images, int scrolledX, int scrolledY) {
    TExtent reach;
    for (const auto& image : images) {
        reach.Width = std::max(reach.Width, image->BoundsRect().Right() + scrolledX);
        reach.Height = std::max(reach.Height, image->BoundsRect().Bottom() + scrolledY);
    }
    return reach;
}

void ShiftImages(const TImages& images, int dx, int dy) {
    for (const auto& image : images) {
        image->ShiftBy(dx, dy);
    }
}
