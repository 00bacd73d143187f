#include "components/bitmap.h"

#include "picture/render.h"

#include <cmath>

picture::Pixels TBitmap::Rendered(int shownWidth, int shownHeight, double ratio) const {
    if (Empty() || shownWidth <= 0 || shownHeight <= 0 || !(ratio > 0)) {
        return {};
    }
    const int width = static_cast<int>(std::ceil(shownWidth * ratio));
    const int height = static_cast<int>(std::ceil(shownHeight * ratio));
    return picture::Render(Shapes, width, height, double(width) / PictureWidth,
                           double(height) / PictureHeight);
}
